# The programs find their files through two links beside them: to assets/, and to what the generators in tools/
# write, which all build configurations share.
set(QD_GENERATED_DIR ${PROJECT_SOURCE_DIR}/build/generated)
file(MAKE_DIRECTORY ${QD_GENERATED_DIR}/locale)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/shipped SYMBOLIC)
file(CREATE_LINK ${QD_GENERATED_DIR} ${PROJECT_BINARY_DIR}/generated SYMBOLIC)

find_program(LCONVERT lconvert HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} REQUIRED)
foreach(language en es)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/locale/${language}/*.po)
    set(catalogue ${QD_GENERATED_DIR}/locale/${language}.qm)
    add_custom_command(OUTPUT ${catalogue}
        COMMAND ${LCONVERT} -target-language ${language} -o ${catalogue} ${sources}
        DEPENDS ${sources}
        COMMENT "Compiling the ${language} texts")
    list(APPEND catalogues ${catalogue})
endforeach()
add_custom_target(assets ALL DEPENDS ${catalogues})

add_custom_target(build_meta_data
    COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION} -DOUTPUT=${QD_GENERATED_DIR}/BuildMetaData.json
        -P cmake/build_meta_data.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_dependencies(assets build_meta_data)

file(GLOB generators CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/*/CMakeLists.txt)
foreach(generator IN LISTS generators)
    get_filename_component(folder ${generator} DIRECTORY)
    add_subdirectory(${folder})
endforeach()
