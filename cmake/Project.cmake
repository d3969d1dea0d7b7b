# Helpers shared by every folder of the project.

# A library from every source file of the calling folder.
function(add_folder_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# A game program in a folder of its own, build/bin/<name>/, with the files it ships beside it.
#   add_game_program(pellow SOURCES main.cpp LIBS cardswap_ui DATA files... ASSETS target)
function(add_game_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS;DATA;ASSETS" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set(dir ${CMAKE_BINARY_DIR}/bin/${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir})
  # The shipped files are copied whenever they change, whether or not the program relinks.
  set(copies)
  foreach(file ${P_DATA})
    get_filename_component(fname ${file} NAME)
    add_custom_command(OUTPUT ${dir}/${fname}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${dir}/${fname}
      DEPENDS ${file}
      VERBATIM)
    list(APPEND copies ${dir}/${fname})
  endforeach()
  add_custom_target(${name}_files ALL DEPENDS ${copies})
  foreach(asset ${P_ASSETS})
    add_dependencies(${name}_files ${asset})
  endforeach()
  add_dependencies(${name} ${name}_files)
endfunction()

# One test binary for a subsystem from every source file of tests/<folder>, with the shared test
# main (one QApplication, offscreen).
function(add_subsystem_tests folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE test_support ${ARGN})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/fixtures")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
