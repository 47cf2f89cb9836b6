/*
 * Italian messages, questions and captions as compile-time constants, shared by the project
 * model's rules and checks and by the windows, so both show the same words. u and
 * kPointForDecimals come from the enclosing namespace, so that users of this namespace find them
 * beside the rest.
 */
#pragma once

#include <QString>

#include "common/single_value.h"
#include "common/titles.h"
#include "common/utf8.h"

// The project's messages, questions and captions, kept in one place so the project model and the
// windows agree.
namespace terval::project_texts {

using ::terval::u;

// Messages of the entry rules
inline constexpr const char* kAvoidComma = "Evitare la virgola";
inline constexpr const char* kPositiveNumber = "Immettere un numero positivo";
inline constexpr const char* kWholeNumber = "Immettere valore intero";
inline constexpr const char* kAngleUpTo90 = "Immettere un numero positivo non superiore a 90";
inline constexpr const char* kAboveZero = "Immettere valore maggiore di 0";
inline constexpr const char* kPhiBelow90 = "Immettere un valore inferiore a 90";
// kUseComma and kUsePoint are opposite messages: one for a box that takes the comma as decimal
// separator, one for a box that takes the point.
inline constexpr const char* kUseComma = "Usare la virgola al posto del punto";
inline constexpr const char* kUsePoint = "Usare il punto al posto della virgola";
using ::terval::kPointForDecimals;
// Ends in a colon and a space, so a value is appended after it; kCm is the unit suffix that can
// follow that value.
inline constexpr const char* kMaxEccentricityB = "Massima eccentricità per il lato B: ";
inline constexpr const char* kMaxEccentricityL = "Massima eccentricità per il lato L: ";
inline constexpr const char* kCm = " cm";

// Questions
inline constexpr const char* kAskNew = "Eventuali dati in memoria saranno cancellati. Continuare?";
// Asked before leaving when the changes would be lost; kAskNew is asked before starting a new
// project over the data in memory.
inline constexpr const char* kAskExit =
    "I cambiamenti apportati al file non saranno registrati. Continuare?";

// Calculate
inline constexpr const char* kIncompleteData =
    "DATI INCOMPLETI PER ESEGUIRE IL CALCOLO. Controllare di aver immesso tutti i dati necessari "
    "per il calcolo. Se si seleziona 'CARICO INCLINATO' o 'FALDA PRESENTE' riempire le "
    "corrispondenti caselle";
// A strength box the chosen check reads is empty: the message names it and its layer.
inline constexpr const char* kMissingDrained =
    "DATI INCOMPLETI PER LA VERIFICA IN CONDIZIONI DRENATE: manca ";
// kMissingDrained and kMissingUndrained end in "manca " and take one of the three box names below,
// then kOfLayer and the layer.
inline constexpr const char* kMissingUndrained =
    "DATI INCOMPLETI PER LA VERIFICA IN CONDIZIONI NON DRENATE: manca ";
inline constexpr const char* kCohesionBox = "la coesione efficace c' (t/mq)";
inline constexpr const char* kPhiBox = "l'angolo di attrito efficace φ' (gradi)";
inline constexpr const char* kUndrainedCohesionBox = "la coesione non drenata cu (t/mq)";
inline constexpr const char* kOfLayer = " dello strato ";
inline constexpr const char* kInconsistentData =
    "IMMESSI DATI NON CORRETTI. Possibili cause: Lato B MAX inferiore a Lato B MIN - Prof. D MAX "
    "inferiore a prof. D MIN - Lato L inferiore a Lato B MAX - INCREMENTO troppo elevato";
// The counts 201 and 199 are literal text here; nothing in this header reads them from a constant.
inline constexpr const char* kTableTooLarge =
    "INTERVALLO TROPPO AMPIO PER LA TABELLA. La tabella contiene al massimo 201 valori di B e "
    "199 valori di D: aumentare l'INCREMENTO o ridurre l'intervallo";
// Shown when a Calculate leaves no cell of the table with a value of Qamm.
inline constexpr const char* kNoValue =
    "NESSUN VALORE CALCOLABILE. Con questi dati nessuna combinazione di B e D dà un valore di "
    "Qamm: controllare i parametri geotecnici";
inline constexpr const char* kAnnexDSlope =
    "PENDIO NON AMMESSO CON IL METODO EC7 - ALLEGATO D. Il metodo non ha un fattore correttivo "
    "per l'inclinazione del pendio: porre a 0 l'ANGOLO INCLINAZIONE PENDIO o scegliere Brinch "
    "Hansen o Vesic";

// Captions
inline constexpr const char* kNewCaption = kAppTitle;
// Caption used where a bottom is undefined.
inline constexpr const char* kUndefinedBottom = "indefinito";

}  // namespace terval::project_texts
