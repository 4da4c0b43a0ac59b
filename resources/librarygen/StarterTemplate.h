#ifndef STARTERTEMPLATE_H
#define STARTERTEMPLATE_H

#include <QString>

class VeDocument;

// The template a new drawing starts from: one A3 landscape page with a zone frame and a
// title line in the footer that the document properties fill in.
namespace StarterTemplate {

extern const QString FILE_NAME;

void build(VeDocument *document);

} // namespace StarterTemplate

#endif
