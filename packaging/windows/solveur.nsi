; Per-user installer of Solveur: no administrator rights, a Start-menu entry,
; an uninstaller listed under the installed programs.
; makensis -DVERSION=2.1 -DDIST=<deployed folder> -DFILES=<files.nsh> -DOUTFILE=<setup.exe> solveur.nsi
; FILES lists the deployed folder's files and folders as FILE and FOLDER lines
; (scripts/windows writes it), so that the uninstaller removes those and
; nothing else.
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

Name "Solveur ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Solveur"
InstallDirRegKey HKCU "Software\Solveur" "InstallDir"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Solveur"
!define MUI_ICON "${DIST}/solveur.ico"
!define MUI_UNICON "${DIST}/solveur.ico"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_FRENCH} "ProductName" "Solveur"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileDescription" "Installation de Solveur"
VIAddVersionKey /LANG=${LANG_FRENCH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_FRENCH} "CompanyName" "Quilm"
VIAddVersionKey /LANG=${LANG_FRENCH} "LegalCopyright" "Quilm"

Section "Solveur"
  SetShellVarContext current
  ; A copy already installed, here or elsewhere, is uninstalled first, so that
  ; none of its files outlives it and one copy is installed after any number
  ; of runs.
  ReadRegStr $0 HKCU "Software\Solveur" "InstallDir"
  ReadRegStr $1 HKCU "Software\Solveur" "MadeParent"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\uninstall.exe"
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    ; Run in place, the uninstaller cannot remove itself, nor its folder.
    Delete "$0\uninstall.exe"
    RMDir "$0"
    ${If} $1 != ""
      RMDir "$1"
    ${EndIf}
  ${EndIf}

  ; The folder above the installed one goes with it if it is made for it
  ; (%LOCALAPPDATA%\Programs on a new account).
  ${GetParent} "$INSTDIR" $1
  ${If} ${FileExists} "$1\*.*"
    StrCpy $1 ""
  ${EndIf}

  SetOutPath "$INSTDIR"
  File /r "${DIST}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Solveur.lnk" "$INSTDIR\solveur.exe" "" "$INSTDIR\solveur.ico" 0

  WriteRegStr HKCU "Software\Solveur" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "Software\Solveur" "MadeParent" "$1"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Solveur"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quilm"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\solveur.ico"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only from a folder that holds Solveur: run a second time, or as a copy
; elsewhere, the uninstaller says so and removes nothing.
Function un.onInit
  ${IfNot} ${FileExists} "$INSTDIR\solveur.exe"
    MessageBox MB_ICONSTOP "Solveur n'est pas installé dans le dossier $INSTDIR : rien n'a été supprimé." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

!macro FILE path
  Delete "$INSTDIR\${path}"
!macroend
!macro FOLDER path
  RMDir "$INSTDIR\${path}"
!macroend

Section "Uninstall"
  SetShellVarContext current
  ; What the installer put there, one by one: a file of the user's in the
  ; folder stays, and the folder with it.
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The entries are those of this folder only if it is the installed copy: a
  ; copy of the folder elsewhere leaves them to it.
  ReadRegStr $0 HKCU "Software\Solveur" "InstallDir"
  ${If} $0 == $INSTDIR
    ReadRegStr $1 HKCU "Software\Solveur" "MadeParent"
    ${If} $1 != ""
      RMDir "$1"
    ${EndIf}
    Delete "$SMPROGRAMS\Solveur.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Solveur"
  ${EndIf}
SectionEnd
