// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "platform/settings/FileRegistryStore.h"
#include "platform/settings/RegFileFormat.h"
#include "platform/settings/UserRegistryStore.h"
#include "tests/platform/settings/RegistryValuePrinter.h"
#include "tests/support/qt/FileBytes.h"

namespace vorpex::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

using vorpex::testing::ReadBytes;
using vorpex::testing::WriteBytes;

// Each test gets a fresh temporary folder. path_ only names a file in it: nothing exists there
// until a test writes it or a store creates it.
class FileRegistryStoreTest : public ::testing::Test {
  protected:
    QTemporaryDir dir_;
    // Built from dir_, so it must stay declared after it: members are initialised in the order of
    // declaration.
    QString path_ = dir_.filePath("registry.reg");
};

TEST_F(FileRegistryStoreTest, CreatingAKeyMakesTheFolderAndTheFile) {
    // Neither config nor vorpex exists yet, so the store has to make both levels before it can
    // write.
    const QString path = dir_.filePath("config/vorpex/registry.reg");
    FileRegistryStore store(path);
    EXPECT_FALSE(store.ReadValue("Software\\Quarnel", "Width"));
    // The trailing backslash is dropped on the way: the heading in the file ends in Quarnel, and
    // no separate heading is written for Software.
    ASSERT_TRUE(store.CreateKey("Software\\Quarnel\\"));
    EXPECT_EQ(ReadBytes(path), "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quarnel]\n\n");
}

TEST_F(FileRegistryStoreTest, OpeningAnExistingKeyDoesNotRewriteTheFile) {
    // A comment does not survive a rewrite, so it shows whether the file was written.
    const std::string text =
        "REGEDIT4\n; hand-made\n[HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex]\n";
    WriteBytes(path_, text);
    FileRegistryStore store(path_);
    // Keys match without regard to case, so this is the key already in the file and nothing needs
    // storing.
    EXPECT_TRUE(store.CreateKey("software\\quarnel\\VORPEX"));
    EXPECT_TRUE(store.CreateKey("Software\\Quarnel"));  // implied by its subkey
    // The empty path stands for HKEY_CURRENT_USER itself, so there is nothing to create.
    EXPECT_TRUE(store.CreateKey(""));
    EXPECT_EQ(ReadBytes(path_), text);
}

TEST_F(FileRegistryStoreTest, WritingAStringKeepsEverythingElse) {
    // The key and "WIDTH" are spelt in another case than the write below uses, so the write must
    // find and replace them, not add a second entry. The old value is also of another type: dword
    // 258 is 600 in hexadecimal, and it becomes the string "600".
    WriteBytes(path_,
               "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Other]\r\n@=hex(2):25,00\r\n"
               "[hkey_current_user\\software\\quarnel\\vorpex]\r\n\"WIDTH\"=dword:00000258\r\n"
               "\"Height\"=hex:01,02\r\n\"future\"=hex(b):01,00,00,00,00,00,00,00\r\n");
    // The same change is made to a parsed copy. Documents are compared, not text, because a
    // rewrite puts out plain line feeds in place of the CRLF pairs.
    RegistryDocument expected = ParseRegFile(ReadBytes(path_));
    expected.AddKey("HKEY_CURRENT_USER\\Software\\Quarnel\\vorpex")
        .SetValue("Width", {kRegSz, {'6', '0', '0', 0}});

    FileRegistryStore store(path_);
    // The stored string includes its closing NUL, so "600" becomes four bytes.
    ASSERT_TRUE(store.WriteString("Software\\Quarnel\\vorpex", "Width", "600"));
    EXPECT_EQ(ParseRegFile(ReadBytes(path_)), expected);
    EXPECT_EQ(store.ReadValue("Software\\Quarnel\\vorpex", "width"),
              (RegistryValue{kRegSz, {'6', '0', '0', 0}}));
    EXPECT_EQ(store.ReadValue("Software\\Quarnel\\vorpex", "Height"),
              (RegistryValue{kRegBinary, {1, 2}}));
    // The parent key is there only because its subkey is. It has no values of its own, and a read
    // does not go down into vorpex.
    EXPECT_FALSE(store.ReadValue("Software\\Quarnel", "Width"));
    // Nothing but the file itself and its lock file is left in the folder.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"registry.reg", "registry.reg.lock"}));
}

TEST_F(FileRegistryStoreTest, UnparseableFileReadsAsEmptyAndIsMovedAsideOnWrite) {
    // There is no REGEDIT4 header, so the parser refuses the file as a whole.
    const std::string bad = "[Settings]\nWidth=600\n";
    WriteBytes(path_, bad);
    FileRegistryStore store(path_);
    EXPECT_FALSE(store.ReadValue("Settings", "Width"));
    EXPECT_EQ(ReadBytes(path_), bad);  // reading never changes it

    // The write starts from an empty document. The old file is kept under another name, so its
    // contents can still be recovered.
    ASSERT_TRUE(store.WriteString("Software\\Quarnel\\vorpex", "winmax", "0"));
    EXPECT_EQ(store.ReadValue("Software\\Quarnel\\vorpex", "winmax"),
              (RegistryValue{kRegSz, {'0', 0}}));
    // The end of the new name is not fixed, hence the pattern. The size is asserted before
    // aside[0] is used.
    const QStringList aside = QDir(dir_.path()).entryList({"registry.reg.bad-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadBytes(dir_.filePath(aside[0])), bad);
}

TEST_F(FileRegistryStoreTest, FailsWithoutHarmWhenTheFileCannotBeWritten) {
    // The folder's place is taken by a file: nothing can be created there.
    WriteBytes(dir_.filePath("blocked"), "x");
    // The path treats the plain file as a folder, so neither the settings file nor its folder can
    // be made.
    FileRegistryStore blocked(dir_.filePath("blocked/registry.reg"));
    EXPECT_FALSE(blocked.CreateKey("Software\\Quarnel"));
    EXPECT_FALSE(blocked.WriteString("Software\\Quarnel\\vorpex", "Width", "1"));
    EXPECT_EQ(ReadBytes(dir_.filePath("blocked")), "x");

    // A file that exists but cannot be read is never replaced.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("registry.reg"));
    // A folder under the file's name exists but cannot be read as a file. Unlike a file that reads
    // but does not parse, it must not be moved aside: its contents are unknown.
    FileRegistryStore unreadable(path_);
    EXPECT_FALSE(unreadable.ReadValue("Software", "Width"));
    EXPECT_FALSE(unreadable.CreateKey("Software\\Quarnel"));
    EXPECT_FALSE(unreadable.WriteString("Software\\Quarnel\\vorpex", "Width", "1"));
    EXPECT_TRUE(QFileInfo(path_).isDir());
}

// Remembers a variable when constructed and puts it back when destroyed, also when an ASSERT
// leaves the test early. had_ is needed because qgetenv returns an empty array both for an unset
// variable and for an empty one.
class EnvironmentVariable {
  public:
    explicit EnvironmentVariable(const char* name)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {}
    ~EnvironmentVariable() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    void Set(const QString& value) const { qputenv(name_, value.toLocal8Bit()); }
    void Unset() const { qunsetenv(name_); }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

#ifndef _WIN32  // Windows keeps the settings in its registry
TEST_F(FileRegistryStoreTest, UserFileFollowsXdgConfigHome) {
    // Both variables are saved before either is changed, and from here on the paths lead into the
    // temporary folder, away from the user's own settings.
    const EnvironmentVariable home("HOME");
    const EnvironmentVariable config("XDG_CONFIG_HOME");
    home.Set(dir_.filePath("home"));
    const QString fromHome = dir_.filePath("home/.config/vorpex/registry.reg");

    // The trailing slash must not show up as a double slash in the result.
    config.Set(dir_.filePath("xdg/"));
    EXPECT_EQ(DefaultRegistryFilePath(), dir_.filePath("xdg/vorpex/registry.reg"));
    // Set but empty counts the same as unset.
    config.Set("");
    EXPECT_EQ(DefaultRegistryFilePath(), fromHome);
    // A relative path is ignored as well, so the result does not depend on the current folder.
    config.Set("relative/config");
    EXPECT_EQ(DefaultRegistryFilePath(), fromHome);
    config.Unset();
    EXPECT_EQ(DefaultRegistryFilePath(), fromHome);

    config.Set(dir_.filePath("xdg"));
    // The store made for the user must write to the very path that DefaultRegistryFilePath
    // reports.
    ASSERT_TRUE(CreateUserRegistryStore()->CreateKey("Software\\Quarnel"));
    EXPECT_TRUE(QFile::exists(dir_.filePath("xdg/vorpex/registry.reg")));
}
#endif

}  // namespace
}  // namespace vorpex::platform
