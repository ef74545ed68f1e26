#pragma once

// The command line without a window:
//   quarnel1 --stars  [--year Y] [--focal F] [--inner I] [--outer O] [--south] [--params FILE]
//   quarnel1 --export OUT [same options] [--dpi N] [--mono]
//   quarnel1 --print [--printer NAME] [--mirror] [same options]
//   quarnel1 --export OUT.pdf|--print --params FILE --params FILE... [--years Y1-Y2] [same options]
//   quarnel1 --export OUT.pdf|--print [--printer NAME] --calibration-page
//   quarnel1 --calibrate --printer NAME (--measured-x MX --measured-y MY | --reset)
//   quarnel1 --sky --longitude L --latitude P [--at TIME] [same options]
// Exit codes: ExitCode, in CommandLineUsage.h with the texts that --help gives them.

// Runs the command line and gives the process's exit code.
int RunHeadless(int argc, char** argv);
