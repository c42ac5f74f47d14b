// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/FileCause.h"

#include "authoring/FileCauseOs.h"

namespace vorpex::authoring {

// Turns an error code into a short Russian phrase. The platform's SystemCause is asked first, and
// its answer wins unless empty. Otherwise the code is reduced to its portable condition and
// compared with the `errc` names, so one list serves errno values and system codes alike. A code
// that matches nothing is reported by number, so the result is never empty.
std::string CauseOf(const std::error_code& error) {
    if (std::string own = SystemCause(error); !own.empty()) return own;
    using std::errc;
    const std::error_condition c = error.default_error_condition();
    if (c == errc::no_such_file_or_directory) return "нет такого файла";
    if (c == errc::not_a_directory) return "часть пути — не папка";
    if (c == errc::is_a_directory) return "это папка";
    if (c == errc::permission_denied || c == errc::operation_not_permitted) return "нет прав";
    if (c == errc::no_space_on_device) return "нет места на диске";
    if (c == errc::read_only_file_system) return "диск только для чтения";
    if (c == errc::file_too_large) return "файл слишком большой";
    if (c == errc::filename_too_long) return "слишком длинное имя";
    if (c == errc::too_many_symbolic_link_levels) return "ссылки замыкаются в круг";
    if (c == errc::file_exists) return "файл уже есть";
    if (c == errc::device_or_resource_busy || c == errc::text_file_busy) return "файл занят";
    if (c == errc::broken_pipe) return "получатель вывода закрыл его";
    if (c == errc::bad_file_descriptor) return "поток закрыт";
    if (c == errc::io_error) return "ошибка ввода-вывода";
    if (c == errc::not_enough_memory) return "не хватает памяти";
    if (c == errc::invalid_argument) return "недопустимое имя";
    // The number is that of the error passed in, not of the condition it was mapped to: EDOM on
    // Linux gives "ошибка системы 33".
    return "ошибка системы " + std::to_string(error.value());
}

}  // namespace vorpex::authoring
