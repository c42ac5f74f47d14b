// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vorpex::ui {

// The scheme of an address ("http" for "HTTP://x"), lower-cased; empty when the address
// does not start with one.
QString SchemeOf(const QString& address);

// Whether a click on a link with this target hands it to the desktop. Only web and mail
// addresses open: a test file comes from anyone, and one click must not start a program.
bool IsOpenableLink(const QString& target);

// A mail address as it may be handed to the mail program: without the parameters that
// ask it to attach files ("attach", "attachment" and their kin, in any letter case, also
// percent-encoded), so that no test can send a user's files with one click. The address,
// subject, body and other parameters stay as written; other addresses are returned as
// they are.
QString WithoutMailAttachments(const QString& address);

}  // namespace vorpex::ui
