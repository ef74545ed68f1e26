#pragma once

// The window part of quarnel1 is a module loaded only when the window is asked for, so that
// the command line starts without Qt Widgets and PrintSupport. This is its one entry point.
extern "C" {

// Runs the whole window program (the application object, its start-up and message loop) with
// quarnel1's own arguments, except that a parameter file to apply at start-up comes first, as
// the one argument kWindowParameterFileSwitch followed by its name; gives the process's exit
// code.
int Quarnel1WindowMain(int argc, char** argv);

}

using WindowEntryFunction = int (*)(int argc, char** argv);
inline constexpr char kWindowEntryName[] = "Quarnel1WindowMain";

// The parameter file's argument: "--params=FILE", which the window's parser passes over as a
// switch, so that FILE does not become the document's name.
inline constexpr char kWindowParameterFileSwitch[] = "--params=";
