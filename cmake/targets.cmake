# Sources are found by folder, so a new file needs no change here.

add_custom_target(qmllint)

function(qd_use_project_options target)
    target_link_libraries(${target} PUBLIC options)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${QD_PRECOMPILED}")
    add_dependencies(${target} precompiled_header)
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "" AUTOGEN_ORIGIN_DEPENDS OFF)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${QD_PRECOMPILED})
    # A static library's resources are object libraries of their own that take on its options, the header included.
    get_target_property(resources ${target} _qt_generated_resource_target_count)
    if(resources)
        foreach(index RANGE 1 ${resources})
            add_dependencies(${target}_resources_${index} precompiled_header)
        endforeach()
    endif()
endfunction()

# Makes the target's QML files and QML_ELEMENT classes the module `uri`.
function(qd_add_qml_module target uri folder)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS ${folder}/*.qml)
    foreach(file IN LISTS qml_files)
        # All files of a module lie side by side, whatever feature they belong to.
        get_filename_component(name ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    string(REPLACE "." "/" uri_path ${uri})
    # The modules that hold presenter bases, as far as they lie below this one.
    set(dependencies QtQuick Quendrel.Platform Quendrel.Foundation Quendrel.Domain)
    list(FIND dependencies ${uri} count)
    list(SUBLIST dependencies 0 ${count} dependencies)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${uri_path}
        NO_PLUGIN NO_CACHEGEN NO_LINT NO_IMPORT_SCAN DEPENDENCIES ${dependencies} QML_FILES ${qml_files})

    # Linted where the build has put the files, beside the module's type descriptions.
    list(TRANSFORM qml_files REPLACE "^.*/" "${PROJECT_BINARY_DIR}/qml/${uri_path}/" OUTPUT_VARIABLE copies)
    if(copies)
        add_custom_target(qmllint_${target}
            COMMAND Qt6::qmllint -I ${PROJECT_BINARY_DIR}/qml --unqualified disable ${copies} DEPENDS ${target})
        add_dependencies(qmllint qmllint_${target})
    endif()

    # moc runs again only for changes to the files it knew, so a new header has to force a run.
    file(GLOB_RECURSE headers ${folder}/*.h)
    if(NOT "${headers}" STREQUAL "${QD_HEADERS_${target}}")
        set(QD_HEADERS_${target} "${headers}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()

    # The generated registration includes each header by its bare name.
    list(TRANSFORM headers REPLACE "/[^/]+$" "" OUTPUT_VARIABLE header_folders)
    list(REMOVE_DUPLICATES header_folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${header_folders}")
endfunction()

# The optimised game links its layers into the program, so that a launch binds no symbols across the game's own
# libraries. The checked build keeps them shared, or each of its many test programs would carry a copy of the game.
if(QD_CHECKED)
    set(QD_LAYER_KIND SHARED CACHE STRING "How the layers are linked: SHARED or STATIC")
else()
    set(QD_LAYER_KIND STATIC CACHE STRING "How the layers are linked: SHARED or STATIC")
endif()

# The folder src/<name> as a library on top of the layer BELOW, with its views as the QML module Quendrel.<MODULE>.
function(qd_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "MODULE" "BELOW;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.h)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${layer_BELOW})
        return()
    endif()
    add_library(${name} ${QD_LAYER_KIND} ${sources})
    target_link_libraries(${name} PUBLIC ${layer_BELOW} PRIVATE ${layer_LIBRARIES})
    if(layer_MODULE)
        qd_add_qml_module(${name} Quendrel.${layer_MODULE} ${CMAKE_CURRENT_SOURCE_DIR}/${name})
        # Nothing but QML names the module's types, so a program that links the layer statically asks for their
        # registration, which brings along every presenter and view model.
        set(registration qml_register_types_Quendrel_${layer_MODULE})
        string(LENGTH ${registration} length)
        target_link_options(${name} INTERFACE "LINKER:--undefined=_Z${length}${registration}v")
    endif()
    qd_use_project_options(${name})
endfunction()

# A generator that runs during the build: the calling folder's sources, always optimised.
function(qd_add_tool name)
    cmake_parse_arguments(PARSE_ARGV 1 tool "" "" "LIBRARIES")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE -O2)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${tool_LIBRARIES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/generators)
endfunction()
