/*
 * Checks that graphCaption gives each calculation method its chart title, and that the three
 * Terzaghi footing shapes share one caption.
 */
#include "ui/results/graph_form.h"

#include <gtest/gtest.h>

#include "locales.h"

using namespace terval;
using terval::test::utf8;

namespace {

// The graph itself is drawn and tested in src/graph (tests/graph).
TEST(graphCaption, ByMethod) {
    // Pairs each method code with the exact caption it must produce, including the year in
    // brackets.
    const std::pair<MethodCode, const char*> captions[] = {
        {MethodCode::TerzaghiStrip, "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI TERZAGHI (1943)"},
        {MethodCode::TerzaghiSquare,
         "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI TERZAGHI (1943)"},
        {MethodCode::TerzaghiCircular,
         "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI TERZAGHI (1943)"},
        {MethodCode::Meyerhof, "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI MEYERHOF (1951)"},
        {MethodCode::BrinchHansen,
         "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI BRINCH HANSEN (1970)"},
        {MethodCode::Vesic, "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI VESIC (1974)"}};
    // EXPECT_EQ is non-fatal, so every mismatching method is reported in one run rather than only
    // the first.
    for (const auto& [method, caption] : captions) EXPECT_EQ(utf8(graphCaption(method)), caption);
}

}  // namespace
