/*
 * Builds the Italian note that names the footing the report works out and why. workedFootingReason
 * maps each choice to its phrase, and workedFootingNote joins the B and D headers (formatted by
 * tableHeaderText in the given locale) with that phrase.
 */
#include "present/worked_footing_texts.h"

#include "present/grid_output.h"

namespace terval {

QString workedFootingReason(WorkedFootingChoice choice) {
    switch (choice) {
        case WorkedFootingChoice::Chosen:
            return QStringLiteral("la cella scelta nelle tabelle della verifica");
        case WorkedFootingChoice::SmallestPassing:
            return QString::fromUtf8("la larghezza minima verificata alla profondità minima");
        case WorkedFootingChoice::WidestNonePassing:
            return QString::fromUtf8(
                "nessuna larghezza verificata alla profondità minima: la più larga");
    }
    // Reached only for a value outside the enum's three cases, for example one cast from an
    // integer; the note then shows an empty pair of parentheses.
    return {};
}

QString workedFootingNote(float widthCm, float depthCm, WorkedFootingChoice choice,
                          const QLocale& locale) {
    return QStringLiteral("Fondazione sviluppata nella relazione: ") +
           tableHeaderText("B = ", widthCm, locale) + QStringLiteral(" cm, ") +
           tableHeaderText("D = ", depthCm, locale) + QStringLiteral(" cm (") +
           workedFootingReason(choice) + QStringLiteral("); un clic su una cella la cambia");
}

}  // namespace terval
