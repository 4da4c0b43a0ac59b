#ifndef VEDXFDEVICEWRITER_H
#define VEDXFDEVICEWRITER_H

#include <dxflib/dl_writer_ascii.h>

#include <QByteArray>
#include <QHash>

#include <string>

class QIODevice;

// dxflib's ASCII writer redirected into a Qt device (a file being saved, a buffer in
// tests). Remembers whether any write failed, which the library itself never reports.
class VeDxfDeviceWriter : public DL_WriterA
{
public:
    VeDxfDeviceWriter(QIODevice *device, DL_Codes::version version);

    void dxfReal(int gc, double value) const override;
    void dxfInt(int gc, int value) const override;
    void dxfHex(int gc, int value) const override;
    void dxfString(int gc, const char *value) const override;
    void dxfString(int gc, const std::string &value) const override;

    // From now on the layouts "Layout1" and "Model" get these maximum limits (11/21)
    // instead of the library's fixed ones.
    void setLayoutLimits(double width, double height);

    // From now on every object names its owner (group 330 after its handle): the dictionary
    // that lists it, or none for the root dictionary. The library writes no owners.
    void setObjectOwners();

    // Hands the buffered groups to the device; true when everything written so far arrived.
    bool flush() const;
    bool failed() const { return m_Failed; }

private:
    void write(int gc, const char *value) const;
    void takeOwner(int gc, const char *value) const;

    QIODevice *m_Device;
    mutable QByteArray m_Buffer; // a page has millions of short lines
    mutable bool m_Failed = false;
    bool m_Limits = false;
    double m_LimitsWidth = 0.0;
    double m_LimitsHeight = 0.0;
    mutable bool m_InLayout = false; // within a layout whose limits are replaced
    bool m_Owners = false;
    mutable QHash<QByteArray, QByteArray> m_OwnerOf; // handle → handle of the dictionary listing it
    mutable QByteArray m_Object;                     // the handle of the object being written
};

#endif
