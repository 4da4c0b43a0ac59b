#ifndef VEONOFFTOOLBUTTON_H
#define VEONOFFTOOLBUTTON_H

#include <QIcon>
#include <QString>
#include <QToolButton>

// A button that switches between on and off on every click and shows the icon and text of
// its state. Not checkable: the state is its own, and clicked() arrives after the switch.
class VeOnOffToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit VeOnOffToolButton(QWidget *parent);

    void setOnIcon(const QIcon &icon) { m_OnIcon = icon; }
    void setOffIcon(const QIcon &icon) { m_OffIcon = icon; }
    void setOnText(const QString &text);
    void setOffText(const QString &text);
    void setOn(bool on);
    bool isOn() const { return m_On; }

public slots:
    void toggleOnOff();

private:
    void showState();

    bool m_On = false;
    QIcon m_OnIcon;
    QIcon m_OffIcon;
    QString m_OnText;
    QString m_OffText;
};

#endif
