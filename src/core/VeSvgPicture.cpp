/*
 * Derives the figures and text of SVG output from constants and the application name, keeping no
 * state.
 */
#include "core/VeSvgPicture.h"

#include <QCoreApplication>

namespace {
constexpr double DPI_SVG = 96.0;
constexpr double DPI_100 = 101.6;
// %1 is the application.
const char *const DESCRIPTION = "Erstellt mit %1. Copyright Tarvo Brek.";
} // namespace

int VeSvgPicture::resolution()
{
    return int(DPI_SVG * DPI_SVG / DPI_100);
}

double VeSvgPicture::pixelFactor()
{
    // 96 / 101.6 is about 0.9449; its square is about 0.8928.
    return (DPI_SVG / DPI_100) * (DPI_SVG / DPI_100);
}

QString VeSvgPicture::description()
{
    return QString::fromLatin1(DESCRIPTION).arg(QCoreApplication::applicationName());
}
