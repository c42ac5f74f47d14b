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
!include FileFunc.nsh

Name "${APPNAME}"
OutFile "${OUTFILE}"
SetCompressor zlib  ; lzma takes minutes for a few per cent

; The pages in words of their own: NSIS's Russian texts put the program's name where a
; noun in another case belongs ("Установка Универсальный ворпекс!"), and a sentence
; ending in it gets a stop after its "!". Here the name stands in quotes after the word
; "программа", and never ends a sentence.
!define QUOTED "«${APPNAME}»"
!define CLICK_NEXT "Нажмите кнопку «Далее», чтобы продолжить."
Caption "Установка программы ${QUOTED}"
UninstallCaption "Удаление программы ${QUOTED}"

!define MUI_WELCOMEPAGE_TITLE "Вас приветствует мастер установки программы ${QUOTED}"
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_WELCOMEPAGE_TEXT "Программа ${QUOTED} будет установлена на ваш компьютер.$\r$\n$\r$\nПеред установкой рекомендуется закрыть все работающие программы.$\r$\n$\r$\n${CLICK_NEXT}"
!insertmacro MUI_PAGE_WELCOME

!define MUI_PAGE_HEADER_TEXT "Режим установки"
!define MUI_PAGE_HEADER_SUBTEXT "Выберите, для кого установить программу."
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Программу ${QUOTED} можно установить только для себя или для всех пользователей этого компьютера. ${CLICK_NEXT}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE

!define MUI_PAGE_HEADER_TEXT "Выбор папки установки"
!define MUI_PAGE_HEADER_SUBTEXT "Выберите папку, в которую программа ${QUOTED} будет установлена."
!define MUI_DIRECTORYPAGE_TEXT_TOP "Программа будет установлена в указанную папку. Чтобы выбрать другую, нажмите кнопку «Обзор» и укажите её. Нажмите кнопку «Установить», чтобы начать установку."
!insertmacro MUI_PAGE_DIRECTORY

!define MUI_PAGE_HEADER_TEXT "Установка"
!define MUI_PAGE_HEADER_SUBTEXT "Подождите: файлы программы ${QUOTED} копируются на компьютер."
; The finished page stays until the user goes on, so the outcome is read.
!define MUI_FINISHPAGE_NOAUTOCLOSE
!define MUI_UNFINISHPAGE_NOAUTOCLOSE
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Установка завершена"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "Установка прошла успешно."
!insertmacro MUI_PAGE_INSTFILES

!define MUI_FINISHPAGE_TITLE "Программа ${QUOTED} установлена"
!define MUI_FINISHPAGE_TEXT "Программа ${QUOTED} установлена на ваш компьютер. Её можно запустить из меню «Пуск» или открыв файл теста.$\r$\n$\r$\nНажмите кнопку «Готово», чтобы закрыть мастер установки."
!insertmacro MUI_PAGE_FINISH

!define MUI_PAGE_HEADER_TEXT "Удаление программы"
!define MUI_PAGE_HEADER_SUBTEXT "Программа ${QUOTED} будет удалена с компьютера."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Программа будет удалена из указанной папки. Файлы, которые вы сами сохранили в этой папке, и настройки окна программы останутся. Нажмите кнопку «Удалить», чтобы начать удаление."
!insertmacro MUI_UNPAGE_CONFIRM

!define MUI_PAGE_HEADER_TEXT "Удаление"
!define MUI_PAGE_HEADER_SUBTEXT "Подождите: файлы программы ${QUOTED} удаляются с компьютера."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Удаление завершено"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "Удаление программы успешно завершено."
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

!include "${STAGE}/../version-info.nsh"
!include "${STAGE}/../entry-info.nsh"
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
    WriteRegStr SHCTX "${UNINSTKEY}" "Publisher" "${PUBLISHER}"
    !ifdef MAKER_URL
        WriteRegStr SHCTX "${UNINSTKEY}" "URLInfoAbout" "${MAKER_URL}"
        WriteRegStr SHCTX "${UNINSTKEY}" "HelpLink" "${MAKER_URL}"
    !endif
    ; What "Programs and Features" shows as the size, in KiB.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTKEY}" "EstimatedSize" $0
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
