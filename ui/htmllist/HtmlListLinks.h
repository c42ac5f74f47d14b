#pragma once

#include <QString>

namespace vorpex::ui {

// The scheme of an address ("http" for "HTTP://x"), lower-cased; empty when the address
// does not start with one.
QString SchemeOf(const QString& address);

// Whether a click on a link with this target hands it to the desktop. Only web and mail
// addresses open: a test file comes from anyone, and one click must not start a program.
bool IsOpenableLink(const QString& target);

}  // namespace vorpex::ui
