#include "items/VeItemText.h"

double VeItemText::sm_FileMarginLeft = 0.0;
double VeItemText::sm_FileMarginTop = 0.0;
QString VeItemText::sm_FileUnit = QStringLiteral("pt");
