# dishwave_library(NAME FOLDER [EXCLUDE REGEX]): a library of the sources below a folder; header-only without any.
function(dishwave_library name folder)
    cmake_parse_arguments(arg "" "EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(sources)
        add_library(${name} STATIC ${sources})
    else()
        add_library(${name} INTERFACE)
    endif()
endfunction()

# dishwave_link(NAME LIBRARY...): links a library of either kind, passing the dependencies on to its users.
function(dishwave_link name)
    get_target_property(type ${name} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(${name} INTERFACE ${ARGN})
    else()
        target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
endfunction()

# dishwave_module(NAME [USES MODULE...]): the targets NAME_interfaces and NAME_module. Both see only the platform and
# the interfaces of the modules that they use; the build fails on an include that reaches further.
function(dishwave_module name)
    cmake_parse_arguments(arg "" "" "USES" ${ARGN})
    list(TRANSFORM arg_USES APPEND _interfaces OUTPUT_VARIABLE used)
    dishwave_library(${name}_interfaces ${name}/interfaces)
    dishwave_link(${name}_interfaces platform ${used})
    dishwave_library(${name}_module ${name} EXCLUDE /${name}/interfaces/)
    dishwave_link(${name}_module ${name}_interfaces)

    add_custom_target(${name}_walls COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-walls ${name} ${arg_USES}
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/src)
    add_dependencies(walls ${name}_walls)
    set_property(GLOBAL APPEND PROPERTY DISHWAVE_MODULES ${name}_module)
endfunction()

add_custom_target(walls ALL)
