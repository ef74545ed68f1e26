#pragma once

// Command and resource ids, shared by the menus, accelerators, toolbars, string table and
// message maps.

// Resources.
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDB_SPLASH = 102;
inline constexpr unsigned IDR_MAINFRAME = 128;  // menu, accelerators, icon, toolbar, template string
inline constexpr unsigned IDD_POLARSCOPE = 130;
inline constexpr unsigned IDR_POLARSCOPE_MENU = 131;
inline constexpr unsigned IDR_MINUS_TOOLBAR = 151;
inline constexpr unsigned IDR_PLUS_TOOLBAR = 156;

// Controls of the parameters dialog.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_INNER_DIAMETER = 1002;
inline constexpr int IDC_FOCAL_LENGTH = 1003;
inline constexpr int IDC_OUTER_DIAMETER = 1004;
inline constexpr int IDC_YEAR = 1005;
inline constexpr int IDC_SOUTHERN = 1007;

// Commands of the parameters dialog's menu bar.
inline constexpr unsigned ID_OPEN_RETICLE = 32771;
inline constexpr unsigned ID_SAVE_RETICLE = 32772;
inline constexpr unsigned ID_CLEAR_ALL = 32773;

// Commands of the view.
inline constexpr unsigned ID_PARAMETERS = 32774;
inline constexpr unsigned ID_YEAR_MINUS = 32781;
inline constexpr unsigned ID_FOCAL_MINUS = 32785;
inline constexpr unsigned ID_INNER_MINUS = 32786;
inline constexpr unsigned ID_OUTER_MINUS = 32787;
inline constexpr unsigned ID_HEMISPHERE = 32788;
inline constexpr unsigned ID_FOCAL_PLUS = 32790;
inline constexpr unsigned ID_INNER_PLUS = 32791;
inline constexpr unsigned ID_YEAR_PLUS = 32793;
inline constexpr unsigned ID_OUTER_PLUS = 32794;

// The framework's standard commands.
inline constexpr unsigned ID_FILE_NEW = 57600;
inline constexpr unsigned ID_FILE_OPEN = 57601;
inline constexpr unsigned ID_FILE_SAVE = 57603;
inline constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
inline constexpr unsigned ID_FILE_PRINT = 57607;
inline constexpr unsigned ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_CUT = 57635;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
inline constexpr unsigned ID_EDIT_UNDO = 57643;
inline constexpr unsigned ID_APP_ABOUT = 57664;
inline constexpr unsigned ID_APP_EXIT = 57665;
inline constexpr unsigned ID_HELP_FINDER = 57667;
inline constexpr unsigned ID_CONTEXT_HELP = 57669;
inline constexpr unsigned ID_HELP = 57670;
inline constexpr unsigned ID_DEFAULT_HELP = 57671;
inline constexpr unsigned ID_NEXT_PANE = 57680;
inline constexpr unsigned ID_PREV_PANE = 57681;

// Strings.
inline constexpr unsigned AFX_IDS_APP_TITLE = 57344;
inline constexpr unsigned AFX_IDS_IDLEMESSAGE = 57345;
inline constexpr unsigned AFX_IDS_HELPMODEMESSAGE = 57346;

// Status-bar panes and bar ids.
inline constexpr unsigned ID_SEPARATOR = 0;
inline constexpr unsigned ID_INDICATOR_CAPS = 59137;
inline constexpr unsigned ID_INDICATOR_NUM = 59138;
inline constexpr unsigned ID_INDICATOR_SCRL = 59139;
inline constexpr unsigned AFX_IDW_TOOLBAR = 0xE800;
inline constexpr unsigned AFX_IDW_STATUS_BAR = 0xE801;
inline constexpr unsigned AFX_IDW_PANE_FIRST = 0xE900;  // the view inside a frame

// The framework's own strings and messages.
inline constexpr unsigned AFX_IDS_OPENFILE = 0xF000;
inline constexpr unsigned AFX_IDS_SAVEFILE = 0xF001;
inline constexpr unsigned AFX_IDS_ALLFILTER = 0xF002;
inline constexpr unsigned AFX_IDS_UNTITLED = 0xF003;
inline constexpr unsigned AFX_IDS_PRINTSETUP = 0xF010;
inline constexpr unsigned AFX_IDS_HELPTITLE = 0xF011;
inline constexpr unsigned AFX_IDP_FAILED_TO_OPEN_DOC = 0xF101;
inline constexpr unsigned AFX_IDP_FAILED_TO_SAVE_DOC = 0xF102;
inline constexpr unsigned AFX_IDP_FAILED_TO_CREATE_DOC = 0xF104;
