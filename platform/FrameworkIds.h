#pragma once

// The framework's own ids: the buttons that end a dialog, its standard commands, its strings
// and messages (their texts are the application's, in its string table), the status bar's
// panes and the frame's bars. The application's ids come on top of these.

// Buttons that end a dialog.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Standard commands.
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

// Strings of the application's name and of the status bar's message pane.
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

// Strings and messages of the framework's own dialogs and file commands.
inline constexpr unsigned AFX_IDS_OPENFILE = 0xF000;
inline constexpr unsigned AFX_IDS_SAVEFILE = 0xF001;
inline constexpr unsigned AFX_IDS_ALLFILTER = 0xF002;
inline constexpr unsigned AFX_IDS_UNTITLED = 0xF003;
inline constexpr unsigned AFX_IDS_PRINTSETUP = 0xF010;
inline constexpr unsigned AFX_IDS_HELPTITLE = 0xF011;
inline constexpr unsigned AFX_IDS_PRINTTITLE = 0xF012;
inline constexpr unsigned AFX_IDP_FAILED_TO_OPEN_DOC = 0xF101;
inline constexpr unsigned AFX_IDP_FAILED_TO_SAVE_DOC = 0xF102;
inline constexpr unsigned AFX_IDP_FAILED_TO_CREATE_DOC = 0xF104;
inline constexpr unsigned AFX_IDP_FAILED_TO_START_PRINT = 0xF10B;
inline constexpr unsigned AFX_IDP_FAILED_TO_PRINT = 0xF10C;
inline constexpr unsigned AFX_IDP_FAILED_TO_PRINT_TO_FILE = 0xF10D;
inline constexpr unsigned AFX_IDP_PARSE_REAL = 0xF113;
