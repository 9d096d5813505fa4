; The Windows installer of the Orvant panel gauges (makensis, run by scripts/package.sh).
;   makensis -DVERSION=x.y.z -DSTAGE=<folder> -DOUTFILE=<setup.exe> packaging/installer.nsi
; STAGE holds Gauges\*.gau, guide\, Tools\orvant-navdata.exe and orvant-panel-setup.exe (the i686
; build).
;
; It copies the gauges into the simulator's Gauges folder, the guide, the panel tool and the
; uninstaller into Gauges\Orvant, and for each chosen aircraft runs
;   orvant-panel-setup.exe add <aircraft>\panel\panel.cfg [--bridge] [--padio]
; which keeps a byte-for-byte backup beside panel.cfg before adding the navigator's window.
; The aircraft done are listed in Gauges\Orvant\panels.txt; the uninstaller runs
; "orvant-panel-setup.exe remove" on each, which puts the backup back.
;
; Silent use: setup.exe /S /AIRCRAFT=name;name... [/BRIDGE] [/PADIO] /D=<simulator folder>
; (/D= must come last, as for every NSIS installer).

Unicode true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include MUI2.nsh
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh

!ifndef VERSION
  !error "give -DVERSION="
!endif
!ifndef STAGE
  !error "give -DSTAGE="
!endif
!ifndef OUTFILE
  !define OUTFILE "orvant-${VERSION}-setup.exe"
!endif

; The 2004 simulator's own key: the folder of FS9.EXE.
!define SIM_KEY "SOFTWARE\Microsoft\Microsoft Games\Flight Simulator\9.0"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvantPanelGauges"
!define TOOL "orvant-panel-setup.exe"

Name "Orvant panel gauges ${VERSION}"
OutFile "${OUTFILE}"
InstallDir ""
BrandingText "Orvant ${VERSION}"

Var Aircraft      ; the chosen aircraft folder names, each followed by ";"
Var Bridge        ; 1: the panels set "XXXXX", the bridge goes on the main panel
Var Padio         ; 1: the joystick module and its setup window
Var AircraftList
Var BridgeBox
Var PadioBox

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE"
!define MUI_DIRECTORYPAGE_TEXT_TOP "The simulator's folder: the folder that holds FS9.EXE. The gauges go into its Gauges folder, the navigator's windows into the panels of the aircraft you choose next."
!insertmacro MUI_PAGE_DIRECTORY
Page custom AircraftPage AircraftPageLeave
Page custom OptionsPage OptionsPageLeave
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  StrCpy $Aircraft ""
  StrCpy $Bridge 0
  StrCpy $Padio 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AIRCRAFT=" $R1
  ${IfNot} ${Errors}
    StrCpy $Aircraft "$R1;"
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/BRIDGE" $R1
  ${IfNot} ${Errors}
    StrCpy $Bridge 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/PADIO" $R1
  ${IfNot} ${Errors}
    StrCpy $Padio 1
  ${EndIf}
  ${If} $INSTDIR == ""
    ReadRegStr $INSTDIR HKLM "${SIM_KEY}" "EXE Path"
  ${EndIf}
FunctionEnd

Function .onVerifyInstDir
  IfFileExists "$INSTDIR\FS9.EXE" +2
    Abort
FunctionEnd

; ------------------------------------------------------------------ choosing the aircraft
Function AircraftPage
  !insertmacro MUI_HEADER_TEXT "Aircraft" "Choose the aircraft whose panels get the navigator."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "Select the aircraft that get the navigator (a click selects, another click leaves out). Each one's panel.cfg is kept as panel.cfg.orvant-backup before it is changed."
  Pop $0
  nsDialogs::CreateControl LISTBOX ${DEFAULT_STYLES}|${WS_TABSTOP}|${WS_VSCROLL}|${LBS_MULTIPLESEL}|${LBS_NOINTEGRALHEIGHT}|${LBS_SORT} ${WS_EX_CLIENTEDGE} 0 28u 100% 110u ""
  Pop $AircraftList
  FindFirst $1 $2 "$INSTDIR\Aircraft\*"
  ${DoWhile} $2 != ""
    ${If} $2 != "."
    ${AndIf} $2 != ".."
    ${AndIf} ${FileExists} "$INSTDIR\Aircraft\$2\panel\panel.cfg"
      SendMessage $AircraftList ${LB_ADDSTRING} 0 "STR:$2"
    ${EndIf}
    FindNext $1 $2
  ${Loop}
  FindClose $1
  nsDialogs::Show
FunctionEnd

Function AircraftPageLeave
  StrCpy $Aircraft ""
  SendMessage $AircraftList ${LB_GETCOUNT} 0 0 $3
  StrCpy $4 0
  ${DoWhile} $4 < $3
    SendMessage $AircraftList ${LB_GETSEL} $4 0 $5
    ${If} $5 > 0
      System::Call 'user32::SendMessage(p $AircraftList, i ${LB_GETTEXT}, p $4, t .r6)'
      StrCpy $Aircraft "$Aircraft$6;"
    ${EndIf}
    IntOp $4 $4 + 1
  ${Loop}
  ${If} $Aircraft == ""
    MessageBox MB_OK "Choose at least one aircraft."
    Abort
  ${EndIf}
FunctionEnd

; ------------------------------------------------------------------ the two questions
Function OptionsPage
  !insertmacro MUI_HEADER_TEXT "The panels" "The bridge and the joystick module."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateCheckbox} 0 0 100% 12u "The panels provide the power signal $\"XXXXX$\" (add the bridge)"
  Pop $BridgeBox
  ${NSD_CreateLabel} 12u 14u -12u 36u "Only airliner panels made for the bridge set the panel variable XXXXX to 1 while the navigator has electrical power. Leave this off for every stock aircraft: with the bridge on a panel that never sets XXXXX, the navigator stays dark."
  Pop $0
  ${NSD_CreateCheckbox} 0 56u 100% 12u "Add the joystick module (padio) and its setup window"
  Pop $PadioBox
  ${NSD_CreateLabel} 12u 70u -12u 24u "Shapes each joystick channel on a configuration screen opened from Views > Instrument Panel > Orvant joystick setup."
  Pop $0
  nsDialogs::Show
FunctionEnd

Function OptionsPageLeave
  ${NSD_GetState} $BridgeBox $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $Bridge 1
  ${EndIf}
  ${NSD_GetState} $PadioBox $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $Padio 1
  ${EndIf}
FunctionEnd

; ------------------------------------------------------------------ install
Section "Orvant"
  SetOutPath "$INSTDIR\Gauges"
  File "${STAGE}\Gauges\orvant.gau"
  File "${STAGE}\Gauges\navbridge.gau"
  File "${STAGE}\Gauges\padio.gau"
  SetOutPath "$INSTDIR\Gauges\Orvant"
  File /r "${STAGE}\guide"
  File "${STAGE}\${TOOL}"
  File "${STAGE}\Tools\orvant-navdata.exe"
  File "${STAGE}\INSTALL.txt"
  File "${STAGE}\LICENSE"
  WriteUninstaller "$INSTDIR\Gauges\Orvant\uninstall.exe"

  StrCpy $R2 ""
  ${If} $Bridge == 1
    StrCpy $R2 "$R2 --bridge"
  ${EndIf}
  ${If} $Padio == 1
    StrCpy $R2 "$R2 --padio"
  ${EndIf}
  FileOpen $R3 "$INSTDIR\Gauges\Orvant\panels.txt" a
  FileSeek $R3 0 END
  StrCpy $R0 $Aircraft
  ${DoWhile} $R0 != ""
    ; $R1 := the text before the first ";", $R0 := the rest
    StrCpy $R4 0
    ${Do}
      StrCpy $R5 $R0 1 $R4
      ${If} $R5 == ";"
      ${OrIf} $R5 == ""
        ${ExitDo}
      ${EndIf}
      IntOp $R4 $R4 + 1
    ${Loop}
    StrCpy $R1 $R0 $R4
    IntOp $R4 $R4 + 1
    StrCpy $R0 $R0 "" $R4
    ${If} $R1 != ""
      StrCpy $R6 "$INSTDIR\Aircraft\$R1\panel\panel.cfg"
      DetailPrint "panel of $R1"
      nsExec::ExecToLog '"$INSTDIR\Gauges\Orvant\${TOOL}" add "$R6"$R2'
      Pop $R7
      ${If} $R7 == 0
        FileWrite $R3 "$R6$\r$\n"
      ${Else}
        DetailPrint "  left unchanged ($R7)"
      ${EndIf}
    ${EndIf}
  ${Loop}
  FileClose $R3

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Orvant panel gauges"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Gauges\Orvant\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
SectionEnd

; ------------------------------------------------------------------ uninstall
; The uninstaller lives in <simulator>\Gauges\Orvant: $INSTDIR is that folder.
Section "Uninstall"
  FileOpen $R3 "$INSTDIR\panels.txt" r
  ${IfNot} ${Errors}
    ${Do}
      ClearErrors
      FileRead $R3 $R6
      ${If} ${Errors}
        ${ExitDo}
      ${EndIf}
      ; the line without its CR LF
      ${Do}
        StrCpy $R5 $R6 1 -1
        ${If} $R5 == "$\n"
        ${OrIf} $R5 == "$\r"
          StrCpy $R6 $R6 -1
        ${Else}
          ${ExitDo}
        ${EndIf}
      ${Loop}
      ${If} $R6 != ""
        DetailPrint "panel $R6"
        nsExec::ExecToLog '"$INSTDIR\${TOOL}" remove "$R6"'
        Pop $R7
      ${EndIf}
    ${Loop}
    FileClose $R3
  ${EndIf}
  Delete "$INSTDIR\..\orvant.gau"
  Delete "$INSTDIR\..\navbridge.gau"
  Delete "$INSTDIR\..\padio.gau"
  RMDir /r "$INSTDIR\guide"
  Delete "$INSTDIR\${TOOL}"
  Delete "$INSTDIR\orvant-navdata.exe"
  Delete "$INSTDIR\INSTALL.txt"
  Delete "$INSTDIR\LICENSE"
  Delete "$INSTDIR\panels.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
