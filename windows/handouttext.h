#pragma once

#include "output/handoutpage.h"

class Document;

// The words of the page to hand out for the document's diagram, taken from
// the group's page. In an exercise in progress the heading holds only what
// the exercise gives: the type asked for and its system, not its full
// symbol; a placement exercise leaves out the Wyckoff positions it asks for.
Module1::HandoutText handoutText(const Document& document);
