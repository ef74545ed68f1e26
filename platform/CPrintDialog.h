#pragma once

#include <QPrintDialog>

// The print dialog of every print command. Printing into a file, it refuses a name that leads
// to something other than a regular file (a named pipe, a device, a folder) with the reason,
// and stays open: Qt's own check of its fields opens the file, which waits for ever on a pipe
// that nobody reads.
class CPrintDialog : public QPrintDialog {
public:
    CPrintDialog(QPrinter* printer, QWidget* parent);

    void accept() override;

private:
    // Whether the output file, when the job goes into one, may be written; if not, says why.
    bool OutputFileAccepted();
};
