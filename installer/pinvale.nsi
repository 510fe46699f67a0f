; pinvale-setup.exe: installs Pinvale for the user who runs it, associates course files
; (.gdx) with it, and uninstalls cleanly. Built by the win32 tree (target pinvale_setup)
; with: makensis -DVERSION=3.5 -DBINDIR=<bin folder> -DLICENSE=<license.txt> -DOUTFILE=<exe>
; Silent install and uninstall: /S.

!ifndef VERSION | BINDIR | LICENSE | OUTFILE
  !error "VERSION, BINDIR, LICENSE and OUTFILE must be defined"
!endif

!define PRODUCT "Pinvale"
!define PUBLISHER "The Pinvale developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pinvale"
!define SETTINGS_KEY "Software\Pinvale"
!define FILE_CLASS "Pinvale.CourseFile"

Unicode true
SetCompressor /SOLID lzma
Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES32\Pinvale"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\pinvale.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The user's data folder: the program runs there, so golf.gdb is never written under
; Program Files.
!define DATA_DIR "$APPDATA\Pinvale"

Section "Pinvale"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${BINDIR}\pinvale.exe"
  File "${BINDIR}\pvdata.dll"
  File "${BINDIR}\pvcsv.pvx"
  File "${BINDIR}\pinvale.chm"
  File "${LICENSE}"

  ; The About box reads the licence from the folder the program runs in.
  CreateDirectory "${DATA_DIR}"
  CopyFiles /SILENT "$INSTDIR\license.txt" "${DATA_DIR}"

  ; The settings key with the full path of the database: the first start opens it without
  ; asking, and a course file opened from Explorer imports into the same database.
  ReadRegStr $0 HKCU "${SETTINGS_KEY}" "Last Open File"
  StrCmp $0 "" 0 +2
    WriteRegStr HKCU "${SETTINGS_KEY}" "Last Open File" "${DATA_DIR}\golf.gdb"

  SetOutPath "${DATA_DIR}"  ; the shortcut's working folder
  CreateDirectory "$SMPROGRAMS\Pinvale"
  CreateShortcut "$SMPROGRAMS\Pinvale\Pinvale.lnk" "$INSTDIR\pinvale.exe" "" "$INSTDIR\pinvale.exe" 0
  CreateShortcut "$SMPROGRAMS\Pinvale\Pinvale Help.lnk" "$INSTDIR\pinvale.chm"

  WriteRegStr HKCR ".gdx" "" "${FILE_CLASS}"
  WriteRegStr HKCR "${FILE_CLASS}" "" "Pinvale Course File"
  WriteRegStr HKCR "${FILE_CLASS}\DefaultIcon" "" "$INSTDIR\pinvale.exe,0"
  WriteRegStr HKCR "${FILE_CLASS}\shell\open\command" "" '"$INSTDIR\pinvale.exe" "%1"'

  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pinvale.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$INSTDIR\pinvale.exe"
  Delete "$INSTDIR\pvdata.dll"
  Delete "$INSTDIR\pvcsv.pvx"
  Delete "$INSTDIR\pinvale.chm"
  Delete "$INSTDIR\license.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Pinvale\Pinvale.lnk"
  Delete "$SMPROGRAMS\Pinvale\Pinvale Help.lnk"
  RMDir "$SMPROGRAMS\Pinvale"

  ; Only the copy of the licence goes; the golfer's databases stay, and so does the
  ; folder while it holds them.
  Delete "${DATA_DIR}\license.txt"
  RMDir "${DATA_DIR}"

  ; The association, only while it is still ours.
  ReadRegStr $0 HKCR ".gdx" ""
  StrCmp $0 "${FILE_CLASS}" 0 +2
    DeleteRegKey HKCR ".gdx"
  DeleteRegKey HKCR "${FILE_CLASS}"

  MessageBox MB_YESNO|MB_ICONQUESTION "Remove Pinvale's settings as well (window places, options, the last database opened)? Your databases are kept either way." /SD IDNO IDNO keep_settings
    DeleteRegKey HKCU "${SETTINGS_KEY}"
  keep_settings:

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
