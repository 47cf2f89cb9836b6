#pragma once

#include <QLocale>
#include <QString>

#include "model/worked_footing.h"

// Which footing the check's pages work out, and why, as the check's window and the report say it.
namespace terval {

// "la cella scelta nelle tabelle della verifica", "la larghezza minima verificata alla profondità
// minima", "nessuna larghezza verificata alla profondità minima: la più larga".
QString workedFootingReason(WorkedFootingChoice choice);

// Under the check's tables: "Fondazione sviluppata nella relazione: B = 150 cm, D = 50 cm (la
// larghezza minima verificata alla profondità minima); un clic su una cella la cambia".
QString workedFootingNote(float widthCm, float depthCm, WorkedFootingChoice choice,
                          const QLocale& locale);

}  // namespace terval
