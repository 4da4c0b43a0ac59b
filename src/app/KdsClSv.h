#ifndef KDSCLSV_H
#define KDSCLSV_H

class QSettings;

// What the program keeps of the link to the Mirvoscan host, which hands its worksheet editor
// a background image. The link itself never becomes active; the two view values of that
// image are kept all the same, process-wide, on the GUI thread.
namespace KdsClSv {

extern bool bkImageVisible;  // "Mirvoscan/BkImageVisible", initially true
extern int bkImageOpacity;   // "Mirvoscan/BkImageOpacity", percent, initially 50

// A key that is absent leaves its value as it is.
void readSettings(const QSettings &settings);
void writeSettings(QSettings &settings);

} // namespace KdsClSv

#endif
