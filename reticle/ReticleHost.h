#pragma once

#include <cstdint>

// The values of the parameters dialog that the checks work on, in the dialog's declaration
// order. The four numbers are doubles as typed: a fraction stays until the checks truncate it.
struct ReticleFields {
    double starRadius[4] = {};    // written and read only by ComputeReticle
    double m_year = 0.0;          // edit 1005
    double m_outerDiameter = 0.0; // edit 1004
    double m_focalLength = 0.0;   // edit 1003
    double m_innerDiameter = 0.0; // edit 1002
    std::int32_t m_southern = 0;  // check box 1007: 1 ticked, 0 clear
};

// What ComputeReticle needs of the object it runs on. The parameters dialog provides it with
// its controls and message boxes; the headless command line with its options and standard
// error. Whether the run works on these fields or on the stored settings is chosen by
// ScopeSettings.recomputing, not by the host.
class ReticleHost : public ReticleFields {
public:
    // Controls to fields (the dialog's data exchange in the save direction); false when a
    // field was refused, after the host has said so.
    virtual bool UpdateData(bool saveAndValidate) = 0;

    // A modal message with one OK button and the error icon.
    virtual void MessageBox(const char* text, const char* caption) = 0;

    // The framework's OK: exchange once more and, when that succeeds, close with IDOK.
    virtual void EndWithOk() = 0;

protected:
    ~ReticleHost() = default;
};
