#include "ui/results/graph_form.h"

namespace terval {

QString graphCaption(MethodCode method) {
    switch (method) {
        case MethodCode::Meyerhof:
            return QStringLiteral("GRAFICO VALORI CAPACITA' PORTANTE: METODO DI MEYERHOF (1951)");
        case MethodCode::BrinchHansen:
            return QStringLiteral(
                "GRAFICO VALORI CAPACITA' PORTANTE: METODO DI BRINCH HANSEN (1970)");
        case MethodCode::Vesic:
            return QStringLiteral("GRAFICO VALORI CAPACITA' PORTANTE: METODO DI VESIC (1974)");
        case MethodCode::TerzaghiStrip:
        case MethodCode::TerzaghiSquare:
        case MethodCode::TerzaghiCircular:
            break;
    }
    return QStringLiteral("GRAFICO VALORI CAPACITA' PORTANTE: METODO DI TERZAGHI (1943)");
}

}  // namespace terval
