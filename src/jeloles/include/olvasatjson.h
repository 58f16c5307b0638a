#ifndef FUGGORZO_OLVASATJSON_H
#define FUGGORZO_OLVASATJSON_H

#include <string>

#include "jeloles.h"

// How a textbook exercise was read, as one JSON object on one line (for
// the report's JSON and the page; docs/report.md): the translation
// ("as_file"), the reading of AB ("reading": "letters", "words" or "none";
// "ambiguous": the first run the choice decided, or null;
// "ambiguous_lines"), the schema ("schema", "schema_name" or null,
// "schema_is_component", "uncovered"), each component's name or null
// ("component_names"), the names only dependencies mention
// ("only_in_dependencies": [{"name", "line"}]) and the report's opening
// section in words ("description": `leiras`, as the text report writes
// it).
std::string OlvasatJson(JelolesOlvasat const& o, std::string const& leiras);

#endif  // FUGGORZO_OLVASATJSON_H
