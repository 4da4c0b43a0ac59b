#ifndef VECOLORCOMBOBOX_H
#define VECOLORCOMBOBOX_H

#include "controls/VeComboBox.h"

#include <QColor>
#include <QList>

// Picker of a colour from the named default colours, the user colours that every colour
// picker shares and a last row " Bearbeiten..." that edits the user colours in the colour
// dialog. A colour set from the program that no row carries becomes a new user colour in
// every live colour picker. Rows carry their colour as a QColor in Qt::UserRole.
class VeColorComboBox : public VeComboBox
{
    Q_OBJECT

public:
    // The face of an icon-only box.
    enum BoxStyle : int {
        StyleSwatch = 0, // a swatch of the colour
        StylePen = 1,    // the icons over a colour bar
        StyleBrush = 2,
        StyleCan = 3,
        StyleText = 4
    };

    // The named-colour box: swatch and name; the owner fills it with setup() or setupGrey().
    explicit VeColorComboBox(QWidget *parent);
    // The icon-only box, filled at once; noColor puts a row "Keine" in front.
    VeColorComboBox(QWidget *parent, BoxStyle boxStyle, bool noColor);
    ~VeColorComboBox() override;

    void setup();
    void setupGrey();
    static void setupAll();

    BoxStyle boxStyle() const { return m_BoxStyle; }
    QColor color(int index) const;
    QColor currentColor() const;
    void setCurrentColor(const QColor &color);
    void insertColor(int index, const QColor &color, const QString &name);
    void addColor(const QColor &color, const QString &name);
    int colorCount() const;

    void appendCustomColors();
    void removeCustomColors();
    static void appendUserColor(const QColor &color);
    static int userColorCount();
    static QColor userColorAt(int index);

    bool hasTransparentColor() const;
    void enableTransparentColor(bool on);
    QColor editCustomColors();

    bool isTextItalic(int index) const override;

signals:
    void activatedColor(const QColor &color);

public slots:
    void emitActivatedColor(int index);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasEditRow() const;
    int findColor(const QColor &color) const;
    void selectNearestGrey(const QColor &color);
    void addUserColorToAll(const QColor &color);
    static bool isAcceptedUserColor(const QColor &color);
    static void removeCustomColorsOfAll();
    static void appendCustomColorsOfAll();

    int m_RememberedIndex = -1;
    QColor m_RememberedColor{Qt::black};
    int m_FirstUserRow = 0;
    int m_UserRowCount = 0; // user-colour rows this box holds now
    BoxStyle m_BoxStyle = StyleSwatch;
    bool m_UserColorsEnabled = false;
    bool m_NoColor = false;

    static QList<QColor> sm_UserColors;
    static QList<VeColorComboBox *> sm_ComboBoxList;
};

#endif
