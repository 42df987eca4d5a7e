cmake_policy(SET CMP0057 NEW)
# Fails the build when a source includes a Qt Widgets header: the unit it
# belongs to must stay usable without a widget toolkit. Called with SOURCES (a
# |-separated list), UNIT (that unit, e.g. "the model"), WIDGETS_DIR (the
# QtWidgets include folder) and STAMP (file touched on success).
string(REPLACE "|" ";" SOURCES "${SOURCES}")
file(GLOB widget_headers RELATIVE "${WIDGETS_DIR}" "${WIDGETS_DIR}/*")
foreach(src IN LISTS SOURCES)
    file(STRINGS "${src}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" _ "${line}")
        set(header "${CMAKE_MATCH_1}")
        if(header MATCHES "^QtWidgets(/|$)")
            message(FATAL_ERROR "${src}: ${UNIT} must not use Qt Widgets (${header})")
        endif()
        if(header IN_LIST widget_headers AND NOT EXISTS "${WIDGETS_DIR}/../QtGui/${header}"
           AND NOT EXISTS "${WIDGETS_DIR}/../QtCore/${header}")
            message(FATAL_ERROR "${src}: ${UNIT} must not use Qt Widgets (${header})")
        endif()
    endforeach()
endforeach()
file(TOUCH "${STAMP}")
