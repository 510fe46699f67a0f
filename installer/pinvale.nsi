; pinvale-setup.exe: installs Pinvale for the user who runs it, associates course files
; (.gdx) with it, and uninstalls cleanly. Built by the win32 tree (target pinvale_setup)
; with: makensis -DVERSION=3.5 -DBINDIR=<bin folder> -DLICENSE=<license.txt> -DOUTFILE=<exe>
; Silent install and uninstall: /S.

; For the user who runs it, by default: no administrator rights, the program under the
; user's own programs folder, the association, uninstall entry and shortcut in the user's
; part of the registry and Start menu. For everyone, chosen on the first page or with
; /ALLUSERS: the setup asks for administrator rights (starting itself again elevated) and
; writes only machine-wide parts (Program Files, the machine's registry, the common Start
; menu), never a profile, which under elevation may belong to another account.
; The uninstaller takes away what the setup made, the folders it made for the program
; included, and nothing else.

!ifndef VERSION | BINDIR | LICENSE | OUTFILE
  !error "VERSION, BINDIR, LICENSE and OUTFILE must be defined"
!endif

!define PRODUCT "Pinvale"
!define PUBLISHER "The Pinvale developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pinvale"
!define SETTINGS_KEY "Software\Pinvale"
!define FILE_CLASS "Pinvale.CourseFile"
!define CLASSES "Software\Classes"

Unicode true
SetCompressor /SOLID lzma
Name "${PRODUCT} ${VERSION}"
; Every page's bottom line names the product, not the packager.
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Pinvale"
RequestExecutionLevel user

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "nsDialogs.nsh"

Var AllUsers        ; 1: for everyone on this computer
Var ForMe
Var ForEveryone

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
Page custom ChooseUsersPage LeaveUsersPage
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\pinvale.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The user's data folder: the program runs there, so golf.gdb is never written beside
; the program.
!define DATA_DIR "$APPDATA\Pinvale"

!macro UseAllUsers
  StrCpy $AllUsers 1
  SetShellVarContext all
!macroend

; An installation for everyone needs administrator rights: the setup starts itself again
; elevated, for everyone, and this copy ends.
Function ElevateForEveryone
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 != "Admin"
    ExecShell "runas" "$EXEPATH" "/ALLUSERS"
    Quit
  ${EndIf}
FunctionEnd

Function .onInit
  StrCpy $AllUsers 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    Call ElevateForEveryone
    !insertmacro UseAllUsers
    ; /D= names a folder of its own; otherwise the machine's programs folder.
    ${If} $INSTDIR == "$LOCALAPPDATA\Programs\Pinvale"
      StrCpy $INSTDIR "$PROGRAMFILES32\Pinvale"
    ${EndIf}
  ${EndIf}
FunctionEnd

Function ChooseUsersPage
  !insertmacro MUI_HEADER_TEXT "Choose Users" "Choose for whom to install ${PRODUCT}."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "${PRODUCT} can be installed for you alone, or for everyone who uses this computer (this needs administrator rights)."
  Pop $0
  ${NSD_CreateRadioButton} 10u 32u 100% 12u "Only for &me"
  Pop $ForMe
  ${NSD_CreateRadioButton} 10u 48u 100% 12u "For &everyone on this computer"
  Pop $ForEveryone
  ${If} $AllUsers == 1
    ${NSD_Check} $ForEveryone
  ${Else}
    ${NSD_Check} $ForMe
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function LeaveUsersPage
  ${NSD_GetState} $ForEveryone $0
  ${If} $0 == ${BST_CHECKED}
  ${AndIf} $AllUsers != 1
    Call ElevateForEveryone
    !insertmacro UseAllUsers
    StrCpy $INSTDIR "$PROGRAMFILES32\Pinvale"
  ${EndIf}
FunctionEnd

; Records, in the uninstall entry, the folders up to $INSTDIR that do not exist yet
; (innermost first), so that the uninstaller removes exactly the ones made here.
Function RecordMadeFolders
  StrCpy $R6 0
  StrCpy $R8 $INSTDIR
  ${DoWhile} $R8 != ""
    IfFileExists "$R8\*.*" done
    IntOp $R6 $R6 + 1
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Made Folder $R6" "$R8"
    ${GetParent} $R8 $R7
    ${If} $R7 == $R8
      ${Break}
    ${EndIf}
    StrCpy $R8 $R7
  ${Loop}
  done:
FunctionEnd

Section "Pinvale"
  Call RecordMadeFolders
  SetOutPath "$INSTDIR"
  File "${BINDIR}\pinvale.exe"
  File "${BINDIR}\pvdata.dll"
  File "${BINDIR}\pvcsv.pvx"
  File "${BINDIR}\pinvale.chm"
  File "${LICENSE}"

  ${If} $AllUsers != 1
    ; The About box reads the licence from the folder the program runs in.
    CreateDirectory "${DATA_DIR}"
    CopyFiles /SILENT "$INSTDIR\license.txt" "${DATA_DIR}"

    ; The settings key with the full path of the database: the first start opens it
    ; without asking, and a course file opened from Explorer imports into the same one.
    ReadRegStr $0 HKCU "${SETTINGS_KEY}" "Last Open File"
    StrCmp $0 "" 0 +2
      WriteRegStr HKCU "${SETTINGS_KEY}" "Last Open File" "${DATA_DIR}\golf.gdb"
    SetOutPath "${DATA_DIR}"  ; the shortcut's working folder
  ${EndIf}

  CreateDirectory "$SMPROGRAMS\Pinvale"
  CreateShortcut "$SMPROGRAMS\Pinvale\Pinvale.lnk" "$INSTDIR\pinvale.exe" "" "$INSTDIR\pinvale.exe" 0
  CreateShortcut "$SMPROGRAMS\Pinvale\Pinvale Help.lnk" "$INSTDIR\pinvale.chm"

  ; SHCTX: the user's part of the registry, or the machine's for everyone.
  WriteRegStr SHCTX "${CLASSES}\.gdx" "" "${FILE_CLASS}"
  WriteRegStr SHCTX "${CLASSES}\${FILE_CLASS}" "" "Pinvale Course File"
  WriteRegStr SHCTX "${CLASSES}\${FILE_CLASS}\DefaultIcon" "" "$INSTDIR\pinvale.exe,0"
  WriteRegStr SHCTX "${CLASSES}\${FILE_CLASS}\shell\open\command" "" '"$INSTDIR\pinvale.exe" "%1"'

  WriteUninstaller "$INSTDIR\uninstall.exe"
  StrCpy $0 ""
  ${If} $AllUsers == 1
    StrCpy $0 " /ALLUSERS"
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pinvale.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"$0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe"$0 /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  StrCpy $AllUsers 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    !insertmacro UseAllUsers
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Delete "$INSTDIR\pinvale.exe"
  Delete "$INSTDIR\pvdata.dll"
  Delete "$INSTDIR\pvcsv.pvx"
  Delete "$INSTDIR\pinvale.chm"
  Delete "$INSTDIR\license.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The folders made for the program, innermost first, each only while empty.
  StrCpy $R6 1
  ${Do}
    ReadRegStr $R8 SHCTX "${UNINSTALL_KEY}" "Made Folder $R6"
    ${If} $R8 == ""
      ${Break}
    ${EndIf}
    RMDir "$R8"
    IntOp $R6 $R6 + 1
  ${Loop}

  Delete "$SMPROGRAMS\Pinvale\Pinvale.lnk"
  Delete "$SMPROGRAMS\Pinvale\Pinvale Help.lnk"
  RMDir "$SMPROGRAMS\Pinvale"

  ; The association, only while it is still ours.
  ReadRegStr $0 SHCTX "${CLASSES}\.gdx" ""
  StrCmp $0 "${FILE_CLASS}" 0 +2
    DeleteRegKey SHCTX "${CLASSES}\.gdx"
  DeleteRegKey SHCTX "${CLASSES}\${FILE_CLASS}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"

  ${If} $AllUsers != 1
    ; Only the copy of the licence goes; the golfer's databases stay, and so does the
    ; folder while it holds them.
    Delete "${DATA_DIR}\license.txt"
    RMDir "${DATA_DIR}"
    MessageBox MB_YESNO|MB_ICONQUESTION "Remove Pinvale's settings as well (window places, options, the last database opened)? Your databases are kept either way." /SD IDNO IDNO keep_settings
      DeleteRegKey HKCU "${SETTINGS_KEY}"
    keep_settings:
  ${EndIf}
SectionEnd
