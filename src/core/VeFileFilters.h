#ifndef VEFILEFILTERS_H
#define VEFILEFILTERS_H

#include <QString>

// File-type filters of the open, save-as, template and library dialogs.
namespace Ve {

inline const QString ALL_FILTER = QStringLiteral("VE-LIN, AutoCAD (*.vln *.kds *.dxf)");
inline const QString DXF_FILTER = QStringLiteral("AutoCAD (*.dxf)");
inline const QString VLN_FILTER = QStringLiteral("VE-LIN 2 (*.vln)");
inline const QString KDS_FILTER = QStringLiteral("VE-LIN 1 (*.kds)");

} // namespace Ve

#endif
