# Compiler settings shared by every target of the project (through the interface target below).
add_library(dunmarrow_options INTERFACE)
target_compile_options(dunmarrow_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                                   -Wno-missing-field-initializers)
if(DUNMARROW_WERROR)
    target_compile_options(dunmarrow_options INTERFACE -Werror)
endif()
if(DUNMARROW_SANITIZE)
    target_compile_options(dunmarrow_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                       -fno-sanitize-recover=undefined)
    target_link_options(dunmarrow_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(dunmarrow_options INTERFACE GLM_FORCE_XYZW_ONLY)

# Adds a library of this project: dunmarrow_library(NAME SOURCES... [DEPENDS targets...])
# DEPENDS are what its public headers need; PRIVATE_DEPENDS only its sources (a system library
# that its headers merely name), so users do not see that library's headers.
function(dunmarrow_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC dunmarrow_options ${ARG_DEPENDS})
    if(ARG_PRIVATE_DEPENDS)
        target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPENDS})
    endif()
endfunction()

# Adds every folder below DIR that has a CMakeLists.txt, in name order.
function(dunmarrow_add_subfolders dir)
    file(GLOB children RELATIVE ${dir} ${dir}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(EXISTS ${dir}/${child}/CMakeLists.txt)
            file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${dir}/${child})
            add_subdirectory(${dir}/${child} ${CMAKE_CURRENT_BINARY_DIR}/${relative})
        endif()
    endforeach()
endfunction()

# Adds a GoogleTest program whose cases CTest lists one by one.
# LABELS marks tests for CTest; "slow" ones (whole-game proofs over all levels) stay out of the
# sanitizer run, which would take many minutes over them.
function(dunmarrow_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE dunmarrow_options ${ARG_DEPENDS} GTest::gmock GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set(_properties ENVIRONMENT "SDL_AUDIODRIVER=dummy")
    if(ARG_LABELS)
        list(APPEND _properties LABELS "${ARG_LABELS}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${_properties})
endfunction()
