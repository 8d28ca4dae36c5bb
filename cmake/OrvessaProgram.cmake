# How the program is put together: main() on Qt Core with the text commands,
# and private libraries it loads for pictures and for the window
# (app/main.cpp says why). app/ builds the shipped program with these, and
# bench/ builds main.cpp once more, with a window library of its own.
include(GNUInstallDirs)

set(ORVESSA_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/orvessa CACHE INTERNAL "")
function(orvessa_private_library target entry)
  add_library(${target} MODULE ${entry})
  target_link_libraries(${target} PRIVATE ${ARGN} orvessa_warnings)
  if(NOT WIN32)
    # Its copies of our static libraries stay its own: only OrvessaMain is
    # seen. (A DLL shows only what it exports.)
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  endif()
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "")
endfunction()
# On Windows the private libraries are DLLs in the program's own folder, where
# Windows also finds the Qt DLLs they load.
function(orvessa_program_main target window_library)
  if(WIN32)
    set(private_from_bin .)
  else()
    file(RELATIVE_PATH private_from_bin ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
      ${CMAKE_INSTALL_PREFIX}/${ORVESSA_PRIVATE_LIBDIR})
  endif()
  if(WIN32)
    set(system_side Windows)
  endif()
  qt_add_executable(${target} ${PROJECT_SOURCE_DIR}/app/main.cpp
    ${PROJECT_SOURCE_DIR}/app/PrivateLibrary${system_side}.cpp ${PROJECT_SOURCE_DIR}/app/PrivateLibrary.h
    ${PROJECT_SOURCE_DIR}/app/StandardDescriptors${system_side}.cpp ${PROJECT_SOURCE_DIR}/app/StandardDescriptors.h
    ${ARGN})
  target_compile_definitions(${target} PRIVATE ORVESSA_PICTURES_LIBRARY="$<TARGET_FILE_NAME:orvessa_pictures>"
    ORVESSA_WINDOW_LIBRARY="$<TARGET_FILE_NAME:${window_library}>" ORVESSA_PRIVATE_LIBRARY_DIR="${private_from_bin}")
  target_link_libraries(${target} PRIVATE orvessa_cli_text orvessa_catalogues ${CMAKE_DL_LIBS} orvessa_warnings)
  add_dependencies(${target} orvessa_pictures ${window_library})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "")
endfunction()
