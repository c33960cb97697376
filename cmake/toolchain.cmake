set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -fno-semantic-interposition")
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Game arithmetic must round alike on every machine, so no contraction.
add_compile_options(-fPIC -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers
    $<$<BOOL:${QD_CHECKED}>:-Werror>)
add_link_options(-fuse-ld=mold)
# Calls inside one of the game's libraries need no lookup at launch.
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-Bsymbolic-functions")
string(APPEND CMAKE_MODULE_LINKER_FLAGS " -Wl,-Bsymbolic-functions")

# Paths are hashed relative to the clone, so that a second clone hits the cache too.
set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

# What the game and its tests are compiled with; the generators in tools/ do without.
add_library(options INTERFACE)
target_include_directories(options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(options INTERFACE QT_NO_KEYWORDS)
target_link_libraries(options INTERFACE Qt6::Network Qt6::Quick fmt::fmt nlohmann_json::nlohmann_json)
if(QD_CHECKED)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    target_compile_options(options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_compile_definitions(options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(options INTERFACE ${sanitizers})
endif()

# A precompiled header records the path of its source. CMake's own support puts that source into the build folder,
# which makes every object miss the cache in another clone; a copy named after its content is the same for all.
file(SHA1 ${PROJECT_SOURCE_DIR}/cmake/precompiled.h precompiled_hash)
set(precompiled_source $ENV{HOME}/.cache/quendrel-build/precompiled-${precompiled_hash}.cpp)
configure_file(${PROJECT_SOURCE_DIR}/cmake/precompiled.h ${precompiled_source} COPYONLY)
add_library(precompiled OBJECT ${precompiled_source})
target_link_libraries(precompiled PRIVATE options)
target_compile_options(precompiled PRIVATE -fpch-instantiate-templates -Wno-unused
    "SHELL:-Xclang -emit-pch" "SHELL:-Xclang -fno-pch-timestamp")

set(QD_PRECOMPILED ${PROJECT_BINARY_DIR}/precompiled.pch)
add_custom_command(OUTPUT ${QD_PRECOMPILED} ${QD_PRECOMPILED}.sum
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_OBJECTS:precompiled> ${QD_PRECOMPILED}
    COMMAND sha1sum < ${QD_PRECOMPILED} > ${QD_PRECOMPILED}.sum
    DEPENDS precompiled $<TARGET_OBJECTS:precompiled>
    COMMENT "Precompiling the library headers")
add_custom_target(precompiled_header DEPENDS ${QD_PRECOMPILED})
