#pragma once

// Helpers of the view, print and export tests: the application object, settings filled by the
// real parameter rules, and the measurement of a rasterised reticle (page_measure.h).

#include <QApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "page_measure.h"
#include "test_application.h"
#include "ComputeReticle.h"
#include "ScopeSettings.h"

// Readable failures.
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace view_support {

inline QApplication& Application()
{
    return TestApplication();
}


// Runs the parameters dialog's rules on these values, as its OK does, and stores the settings
// they leave. True when they passed.
inline bool ComputeSettings(double year, double focal, double inner, double outer, bool southern)
{
    const ReticleFields fields{.m_year = year,
                               .m_outerDiameter = outer,
                               .m_focalLength = focal,
                               .m_innerDiameter = inner,
                               .m_southern = southern ? 1 : 0};
    const ReticleOutcome outcome = ComputeReticleFromFields(ScopeSettings, fields);
    ScopeSettings = outcome.settings;
    return outcome.completed;
}

}  // namespace view_support
