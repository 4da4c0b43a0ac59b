#ifndef VELOADPROGRESS_H
#define VELOADPROGRESS_H

#include "core/VeLoadObserver.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// The main window's watch over a drawing it opens: a load that takes longer than a second
// shows its progress with a Cancel button, and the questions a file raises go to the user.
class VeLoadProgress : public VeLoadObserver
{
    Q_DECLARE_TR_FUNCTIONS(VeLoadProgress)

public:
    VeLoadProgress(QWidget *parent, const QString &fileName);
    ~VeLoadProgress() override;
    VeLoadProgress(const VeLoadProgress &) = delete;
    VeLoadProgress &operator=(const VeLoadProgress &) = delete;

    bool progress(qint64 done, qint64 total) override;
    bool confirmItems(const QString &fileName, qint64 items) override;
    bool wasCancelled() const { return m_Cancelled; }
    // From now on the progress is that of the drawing's preparation for its first paint.
    void preparing();

    // How long a load runs before its progress shows, in milliseconds.
    static int sm_ShowAfter;

private:
    QString labelText() const;

    QPointer<QWidget> m_Parent;
    QString m_FileName;
    std::unique_ptr<QProgressDialog> m_Dialog;
    bool m_Cancelled = false;
    bool m_Preparing = false;
};

#endif
