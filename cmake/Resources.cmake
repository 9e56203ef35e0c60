# Layouts and assets travel in one file that the programs map at start, so changing a picture relinks nothing.
#   assets/X               -> :/X
#   src/**/Name.qml        -> :/Varlo/Name.qml, one flat QML module: any layout can use any other by name
#   generated files        -> whatever varlo_generated_resources() is told
set(VARLO_RESOURCE_FILE "${PROJECT_BINARY_DIR}/share/varlo/varlo.rcc")

# varlo_generated_resources(<generator program> <folder> <file>...)
# Runs `<generator> <output directory>` at build time and packs each file as :/<folder>/<file>.
function(varlo_generated_resources generator folder)
    set(directory "${PROJECT_BINARY_DIR}/generated/${folder}")
    list(TRANSFORM ARGN PREPEND "${directory}/" OUTPUT_VARIABLE files)
    file(MAKE_DIRECTORY "${directory}")
    add_custom_command(OUTPUT ${files} COMMAND ${generator} "${directory}" DEPENDS ${generator}
        COMMENT "Generating ${folder}")
    add_custom_target(${generator}-output DEPENDS ${files})
    set_property(GLOBAL APPEND PROPERTY VARLO_GENERATED_FILES ${files})
    set_property(GLOBAL APPEND PROPERTY VARLO_GENERATORS ${generator}-output)
endfunction()

function(varlo_pack_resources)
    file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
    file(GLOB_RECURSE layouts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*.qml")
    get_property(generated GLOBAL PROPERTY VARLO_GENERATED_FILES)
    get_property(generators GLOBAL PROPERTY VARLO_GENERATORS)

    set(qmldir_file "${PROJECT_BINARY_DIR}/generated/Varlo/qmldir")
    set(qmldir "module Varlo\n")
    set(entries "")
    foreach(file IN LISTS layouts)
        cmake_path(GET file STEM type)
        file(STRINGS "${file}" singleton LIMIT_COUNT 1 REGEX "^pragma Singleton")
        if(singleton)
            string(APPEND qmldir "singleton ")
        endif()
        string(APPEND qmldir "${type} 1.0 ${type}.qml\n")
        string(APPEND entries "<file alias=\"Varlo/${type}.qml\">${file}</file>\n")
    endforeach()
    foreach(file IN LISTS assets generated qmldir_file)
        string(REPLACE "${PROJECT_BINARY_DIR}/generated/" "" alias "${file}")
        string(REPLACE "${PROJECT_SOURCE_DIR}/assets/" "" alias "${alias}")
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()

    set(qrc "${PROJECT_BINARY_DIR}/generated/varlo.qrc")
    file(GENERATE OUTPUT "${qmldir_file}" CONTENT "${qmldir}")
    file(GENERATE OUTPUT "${qrc}" CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/share/varlo")
    add_custom_command(OUTPUT "${VARLO_RESOURCE_FILE}"
        COMMAND Qt6::rcc --binary --no-compress -o "${VARLO_RESOURCE_FILE}" "${qrc}"
        DEPENDS "${qrc}" "${qmldir_file}" ${layouts} ${assets} ${generated} ${generators}
        COMMENT "Packing layouts and assets")
    add_custom_target(resources ALL DEPENDS "${VARLO_RESOURCE_FILE}")
    install(FILES "${VARLO_RESOURCE_FILE}" DESTINATION share/varlo)
endfunction()
