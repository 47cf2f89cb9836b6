/*
 * Reads a method's graph caption from the method table.
 */
#include "ui/results/graph_form.h"

#include "model/method_table.h"

namespace terval {

QString graphCaption(MethodCode method) { return QLatin1String(methodRow(method).graphCaption); }

}  // namespace terval
