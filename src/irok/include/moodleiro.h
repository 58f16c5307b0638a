#ifndef FUGGORZO_MOODLEIRO_H
#define FUGGORZO_MOODLEIRO_H

#include <iosfwd>
#include <vector>

#include "kviz.h"

// A quiz for Moodle's question import, in its XML format ("Moodle XML
// format" in Question bank → Import; docs/moodle.md). The texts arrive
// made (kvizblokk words them); this writes them as Moodle reads them: the
// XML escaped, each text in CDATA split where it holds "]]>", the question
// text's plain texts escaped as HTML, and inside a blank the marks of the
// Cloze code escaped so that Moodle's import gives each choice back as
// written.

// Writes the quiz: <?xml ...?><quiz> with a <question type="cloze"> per
// question (its name, its question text as HTML with the exercise in a
// <pre> and each blank in a paragraph after its sentence, its general
// feedback in Markdown, the penalty and hidden flag Moodle's own export
// writes), in order. UTF-8 in, UTF-8 out; a control byte XML cannot hold
// is written as U+FFFD.
void MoodleXmltIr(std::ostream& ki, std::vector<MoodleKerdes> const& kerdesek);

#endif  // FUGGORZO_MOODLEIRO_H
