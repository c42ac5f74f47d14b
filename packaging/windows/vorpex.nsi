; The Windows installer: the program folder as tools/windows-package.sh stages it, a
; Start-menu shortcut, the .tst file type, and an uninstaller that leaves only the user's
; settings. Per user or for all users (/CurrentUser, /AllUsers; silent with /S).
;   makensis -DVERSION=<version> -DSTAGE=<folder> -DOUTFILE=<setup.exe> vorpex.nsi
; A 64-bit installer for a 64-bit program (and for 64-bit-only Wine).
Target amd64-unicode
ManifestDPIAware true

!define APPNAME "Универсальный ворпекс!"
!define PROGID "Vorpex.Test"
!define UNINSTKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorpex"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Vorpex"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

Name "${APPNAME}"
OutFile "${OUTFILE}"
SetCompressor zlib  ; lzma takes minutes for a few per cent

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

!include "${STAGE}/../version-info.nsh"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка программы ${APPNAME}"

; The program is 64-bit: its keys go into the registry's 64-bit view, not WOW6432Node.
Function .onInit
    SetRegView 64
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Program"
    SetOutPath "$INSTDIR"
    File /r "${STAGE}/*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${APPNAME}.lnk" "$INSTDIR\vorpex.exe"

    ; A test file opens in the program, its name as the program's argument.
    WriteRegStr SHCTX "Software\Classes\.tst" "" "${PROGID}"
    WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "Тест ворпекса"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\vorpex.exe,0"
    WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\vorpex.exe" "%1"'

    WriteRegStr SHCTX "${UNINSTKEY}" "DisplayName" "${APPNAME}"
    WriteRegStr SHCTX "${UNINSTKEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTKEY}" "DisplayIcon" "$INSTDIR\vorpex.exe,0"
    WriteRegStr SHCTX "${UNINSTKEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegStr SHCTX "${UNINSTKEY}" "InstallLocation" "$INSTDIR"
    WriteRegDWORD SHCTX "${UNINSTKEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTKEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${APPNAME}.lnk"
    ; The file type only while it is still ours: another program may have taken it.
    ReadRegStr $0 SHCTX "Software\Classes\.tst" ""
    StrCmp $0 "${PROGID}" 0 +2
        DeleteRegKey SHCTX "Software\Classes\.tst"
    DeleteRegKey SHCTX "Software\Classes\${PROGID}"
    DeleteRegKey SHCTX "${UNINSTKEY}"
    ; Only what the installer put there; the user's own tests in the folder stay.
    !include "${STAGE}/../uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The window placement under HKCU\Software\Quarnel is the user's and stays.
SectionEnd
