#include "PickerProbes.h"
#include "TestEnvironment.h"
#include "controls/VeGeometryComboBox.h"
#include "controls/VeOriginComboBox.h"
#include "controls/VeZoomComboBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QtTest>

Q_DECLARE_METATYPE(Ve::ZoomState)

namespace {

QImage face(QWidget &widget)
{
    return PickerProbes::face(widget, QImage::Format_ARGB32);
}

} // namespace

class TestViewPickers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void originRows();
    void originUndefined();
    void zoomRows();
    void zoomDpi_data();
    void zoomDpi();
    void zoomSetDpi_data();
    void zoomSetDpi();
    void zoomSignals();
    void zoomStatusTips();
    void zoomLineEditPress();
    void geometryToolTips();
};

void TestViewPickers::initTestCase()
{
    TestEnvironment::init();
    qRegisterMetaType<Ve::ZoomState>("Ve::ZoomState");
}

void TestViewPickers::originRows()
{
    VeOriginComboBox box(nullptr);
    QCOMPARE(box.count(), 9);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(int(box.currentOrigin()), 1);
    QCOMPARE(box.setCurrentOrigin(Ve::OriginTopMiddle), 4);
    QCOMPARE(box.currentText(), QStringLiteral("Oben Mitte"));
    QCOMPARE(int(box.origin(8)), 5);
    QCOMPARE(box.itemText(7), QStringLiteral("Links Mitte"));

    QList<int> chosen;
    connect(&box, &VeOriginComboBox::activatedOrigin, this, [&chosen](Ve::OriginState o) { chosen.append(o); });
    emit box.activated(5);
    QCOMPARE(chosen, QList<int>{8});
}

void TestViewPickers::originUndefined()
{
    VeOriginComboBox box(nullptr);
    box.setCurrentOrigin(Ve::OriginCenter);
    const QImage defined = face(box);
    QCOMPARE(box.setCurrentOrigin(Ve::OriginFree), -1);
    QCOMPARE(int(box.currentOrigin()), 0);
    QCOMPARE(box.undefText(), QStringLiteral("Ursprung frei wählbar"));
    QVERIFY(!box.undefPixmap().isNull());
    const QImage undefined = face(box);
    QVERIFY(undefined != defined);
    // The face shows another picture where the row picture was, and the text beside it.
    QStyleOptionComboBox option;
    option.initFrom(&box);
    const QRect edit = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    const QRect picture(edit.left() + 2, edit.top(), 20, edit.height());
    QVERIFY(undefined.copy(picture) != defined.copy(picture));
    const QRect text(edit.left() + 24, edit.top(), 40, edit.height());
    QVERIFY(undefined.copy(text) != defined.copy(text));
}

void TestViewPickers::zoomRows()
{
    VeZoomComboBox box(nullptr, true);
    QCOMPARE(box.count(), 3 + 1 + 14);
    QCOMPARE(box.itemText(0), QStringLiteral("Seitenbreite"));
    QCOMPARE(box.currentText(), QStringLiteral("100%"));
    QCOMPARE(int(box.zoomState()), 0);
    QCOMPARE(box.dpi(), 101.6);
    QVERIFY(box.isEditable());
    QVERIFY(!box.completer());
    QCOMPARE(box.maxVisibleItems(), 25);
    box.setCurrentIndex(1);
    QCOMPARE(int(box.zoomState()), 5);
    box.setCurrentIndex(-1);
    QCOMPARE(int(box.zoomState()), 0);

    VeZoomComboBox plain(nullptr, false);
    QCOMPARE(plain.count(), 14);
    QCOMPARE(plain.iconSize(), QSize(0, 0));
    QCOMPARE(plain.itemText(plain.currentIndex()), QStringLiteral("100%"));
}

void TestViewPickers::zoomDpi_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("dpi");
    QTest::newRow("with sign") << "150%" << 152.4;
    QTest::newRow("without sign") << "150" << 152.4;
    QTest::newRow("blank before the sign") << "200 %" << 203.2;
    QTest::newRow("no number") << "abc" << 10.16;
    QTest::newRow("empty") << "" << 10.16;
    QTest::newRow("too large") << "99999%" << 5080.0;
    QTest::newRow("too small") << "5%" << 10.16;
    QTest::newRow("negative") << "-300%" << 10.16;
    QTest::newRow("fraction") << "12.5%" << 12.7;
}

void TestViewPickers::zoomDpi()
{
    QFETCH(QString, text);
    QFETCH(double, dpi);
    VeZoomComboBox box(nullptr, true);
    box.setEditText(text);
    QVERIFY(qAbs(box.dpi() - dpi) < 1e-9);
}

void TestViewPickers::zoomSetDpi_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QString>("text");
    QTest::newRow("100") << 101.6 << "100%";
    QTest::newRow("150") << 152.4 << "150%";
    QTest::newRow("10") << 10.16 << "10%";
    QTest::newRow("half rounds up") << 101.6 * 0.125 << "13%";
}

void TestViewPickers::zoomSetDpi()
{
    QFETCH(double, dpi);
    QFETCH(QString, text);
    VeZoomComboBox box(nullptr, true);
    QSignalSpy changed(&box, &VeZoomComboBox::changed);
    QSignalSpy index(&box, QOverload<int>::of(&QComboBox::currentIndexChanged));
    box.setDpi(dpi);
    QCOMPARE(box.currentText(), text);
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(int(box.zoomState()), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(index.count(), 0);
}

void TestViewPickers::zoomSignals()
{
    VeZoomComboBox box(nullptr, true);
    QSignalSpy changed(&box, &VeZoomComboBox::changed);
    box.setCurrentIndex(0);
    QCOMPARE(changed.count(), 1);
    box.lineEdit()->setText(QStringLiteral("300%"));
    emit box.lineEdit()->editingFinished();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(box.dpi(), 304.8);
}

void TestViewPickers::zoomStatusTips()
{
    VeZoomComboBox box(nullptr, true);
    QSignalSpy tips(&box, &VeZoomComboBox::highlightedStatusTip);
    emit box.highlighted(3); // the separator
    emit box.highlighted(-1);
    QCOMPARE(tips.count(), 0);
    emit box.highlighted(2);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).value<Ve::ZoomState>(), Ve::ZoomAll);
    QCOMPARE(tips.at(0).at(1).toString(), QStringLiteral("Alle Elemente"));
    emit box.highlighted(4);
    QCOMPARE(tips.at(1).at(1).toString(), QStringLiteral("10%"));
    QCOMPARE(int(tips.at(1).at(0).value<Ve::ZoomState>()), 0);

    box.showPopup();
    box.hidePopup();
    QCOMPARE(int(tips.last().at(0).value<Ve::ZoomState>()), -1);
    QCOMPARE(tips.last().at(1).toString(), QString());
}

void TestViewPickers::zoomLineEditPress()
{
    VeZoomComboBox box(nullptr, true);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QLineEdit *edit = box.lineEdit();
    edit->deselect();
    edit->setCursorPosition(0);

    QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));
    QVERIFY(box.m_LineEditPressed);
    QCOMPARE(edit->selectedText(), QStringLiteral("100%"));
    QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));

    // A second press passes on and places the cursor.
    QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));
    QVERIFY(!edit->hasSelectedText());
    QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));

    // A press on the arrow.
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(box.width() - 5, box.height() / 2));
    QVERIFY(!box.m_LineEditPressed);
    box.hidePopup();
}

void TestViewPickers::geometryToolTips()
{
    VeGeometryComboBox box(nullptr);
    QCOMPARE(box.count(), 5);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.toolTip(), QStringLiteral("Position und Größe"));
    QCOMPARE(box.setCurrentGeometry(Ve::GeometryOrigin), 2);
    QCOMPARE(box.toolTip(), QStringLiteral("Bezugspunkt"));
    QCOMPARE(box.setCurrentGeometry(static_cast<Ve::GeometryState>(9)), -1);
    QCOMPARE(box.toolTip(), QStringLiteral("Geometrie"));
    QVERIFY(!box.itemIcon(4).isNull());

    QList<int> chosen;
    connect(&box, &VeGeometryComboBox::activatedGeometry, this, [&chosen](Ve::GeometryState g) { chosen.append(g); });
    emit box.activated(3);
    QCOMPARE(chosen, QList<int>{3});
    QCOMPARE(box.toolTip(), QStringLiteral("Transformation"));
}

QTEST_MAIN(TestViewPickers)
#include "tst_viewpickers.moc"
