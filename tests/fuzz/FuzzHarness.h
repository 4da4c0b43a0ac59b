#ifndef FUZZHARNESS_H
#define FUZZHARNESS_H

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>

class VeDocument;
class VeXmlStreamReader;
class VeXmlStreamWriter;

// One harness per reader. Every fuzz_<name>.cpp defines the three functions of VeFuzz; the
// shared part turns them into a libFuzzer target (clang, VELIN_FUZZ) or, linked with the
// replay main, into a program that runs the seeds and the stored inputs of the harness.
namespace VeFuzz {

// Feeds one input to the reader and checks what it must guarantee (fail() otherwise).
void runInput(const QByteArray &data);
// The seed corpus, written by the project's own writers.
QList<QByteArray> seeds();
// Words of the format for the fuzzer's dictionary; nativeNames() for the native format.
QStringList dictionary();

// Reports a broken guarantee and aborts, so that the fuzzer keeps the input.
[[noreturn]] void fail(const char *what);
inline void check(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

// A complete native document whose root holds what the callback writes.
QByteArray document(const std::function<void(VeXmlStreamWriter &)> &write);
// Reads the data as a native document and hands every child of the root to the callback,
// which must consume it. Returns false when the reader ended with an error.
bool forEachChild(const QByteArray &data, const std::function<void(VeXmlStreamReader &)> &visit);
// The element and attribute names of the native format and its frame.
QStringList nativeNames();
// A folder of this process for files that a harness needs; removed at exit.
QString scratchDir();
// The document as the program saves it, for seeds.
QByteArray savedDrawing(VeDocument &document);
// The document saved into memory; a drawing that does not save is a finding.
QByteArray saved(VeDocument &document);
// Once written by the program, a drawing reads back to the same bytes: saves the document,
// loads what was saved and saves that again.
void checkSavedRoundTrip(VeDocument &document);
// A small picture with transparency for the seeds of the picture readers: an outlined ellipse.
QImage seedPicture();
// Loads the data as a drawing file with the suffix, as the document opens files, and checks
// what a failed load must leave: a message and one empty page. Returns whether it loaded.
bool loadFile(const QByteArray &data, const QString &suffix, VeDocument &document);

}

#endif
