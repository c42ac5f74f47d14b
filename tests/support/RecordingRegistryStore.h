// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings/RegistryStore.h"

namespace vorpex::testing {

// An in-memory store that records every change asked of it and fails on request.
class RecordingRegistryStore : public platform::RegistryStore {
  public:
    std::vector<std::string> calls;       // "create <path>", "write <path> <name>=<text>"
    std::set<std::string> failingKeys;    // CreateKey of these paths fails
    std::set<std::string> failingValues;  // WriteString of these names fails
    std::map<std::pair<std::string, std::string>, platform::RegistryValue> values;

    bool CreateKey(std::string_view keyPath) override {
        calls.push_back("create " + std::string(keyPath));
        return !failingKeys.contains(std::string(keyPath));
    }

    std::optional<platform::RegistryValue> ReadValue(std::string_view keyPath,
                                                     std::string_view name) override {
        const auto it = values.find({std::string(keyPath), std::string(name)});
        if (it == values.end()) return std::nullopt;
        return it->second;
    }

    bool WriteString(std::string_view keyPath, std::string_view name,
                     std::string_view text) override {
        calls.push_back("write " + std::string(keyPath) + " " + std::string(name) + "=" +
                        std::string(text));
        if (failingValues.contains(std::string(name))) return false;
        platform::RegistryValue value{platform::kRegSz, {text.begin(), text.end()}};
        value.data.push_back(0);
        values[{std::string(keyPath), std::string(name)}] = std::move(value);
        return true;
    }
};

}  // namespace vorpex::testing
