# quarzel_forbid_widgets(<what> <target>...): the targets' sources may include
# no Qt Widgets header; one that does stops the build, naming <what> ("the
# model") as the unit that must do without a widget toolkit.
function(quarzel_forbid_widgets what)
    set(sources)
    foreach(target IN LISTS ARGN)
        get_target_property(target_sources ${target} SOURCES)
        get_target_property(target_dir ${target} SOURCE_DIR)
        list(TRANSFORM target_sources PREPEND "${target_dir}/")
        list(APPEND sources ${target_sources})
    endforeach()
    list(JOIN sources "|" source_text)
    list(GET Qt6Widgets_INCLUDE_DIRS 0 widgets_dir)
    string(MAKE_C_IDENTIFIER "${ARGV1}" first)
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${first}_no_widgets.stamp")
    add_custom_command(OUTPUT "${stamp}"
        COMMAND ${CMAKE_COMMAND} "-DSOURCES=${source_text}" "-DUNIT=${what}"
                "-DWIDGETS_DIR=${widgets_dir}" "-DSTAMP=${stamp}"
                -P "${PROJECT_SOURCE_DIR}/cmake/CheckNoWidgets.cmake"
        DEPENDS ${sources} "${PROJECT_SOURCE_DIR}/cmake/CheckNoWidgets.cmake"
        COMMENT "Checking that ${what} uses no Qt Widgets" VERBATIM)
    add_custom_target(${first}_no_widgets DEPENDS "${stamp}")
    foreach(target IN LISTS ARGN)
        add_dependencies(${target} ${first}_no_widgets)
    endforeach()
endfunction()
