#pragma once

#include <QLocale>
#include <QString>
#include <string>

#include "common/number_math.h"
#include "model/project_state.h"

namespace terval::views_test {

inline QLocale italian() { return QLocale(QLocale::Italian, QLocale::Italy); }

// QString has no gtest printer; compare as UTF-8 for readable failures.
inline std::string utf8(const QString& s) { return s.toStdString(); }

// The ranges as the main window leaves them after Calculate: the texts in cm and the fields in m.
inline void setRanges(ProjectState& s, const char* bMin, const char* bMax, const char* bStep,
                      const char* dMin, const char* dMax, const char* dStep) {
    const auto metres = [](const char* cm) { return single(leadingNumber(cm) / 100.0); };
    s.Selections.widthMinText = bMin;
    s.Selections.widthMaxText = bMax;
    s.Selections.widthStepText = bStep;
    s.Selections.depthMinText = dMin;
    s.WidthB = metres(bMin);
    s.WidthMax = metres(bMax);
    s.WidthStep = metres(bStep);
    s.DepthD = metres(dMin);
    s.DepthMax = metres(dMax);
    s.DepthStep = metres(dStep);
}

// One layer of sandy soil under a strip footing with a vertical load, Fs 3.
inline ProjectState makeState(MethodCode method, CheckKind check, const char* bMin,
                              const char* bMax, const char* bStep, const char* dMin,
                              const char* dMax, const char* dStep) {
    ProjectState s;
    s.MethodCode = method;
    s.Selections.check = check;
    s.Selections.lengthText = "5000";
    s.LengthL = 50;
    s.SafetyFactorX10 = 30;
    s.LayerCount = 1;
    s.Layers[0] = SoilLayer{kUnbounded, check == CheckKind::Drained ? 1.0 : 5.0,
                            check == CheckKind::Drained ? 30.0 : 0.0, 1.8};
    setRanges(s, bMin, bMax, bStep, dMin, dMax, dStep);
    return s;
}

}  // namespace terval::views_test
