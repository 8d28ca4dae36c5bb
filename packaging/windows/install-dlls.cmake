# Installs beside the programs the DLLs of the Qt kit that they, their private
# libraries and the Qt plugins import, directly or through one another. Run
# by 'cmake --install' and by cpack, with qt_bin, programs, modules, plugins,
# objdump, strip and bin_dir set by packaging/windows/CMakeLists.txt.
# Windows' own DLLs (kernel32, opengl32, glu32 and the like) are not in the
# kit and stay out.
#
# The imports are read with objdump here rather than by
# file(GET_RUNTIME_DEPENDENCIES): that one folds the names to lower case, as
# Windows may, and then finds no Qt6Core.dll on Linux's case-sensitive disk.

# Names of the kit's DLLs, by their lower-case name: imports may spell them
# either way.
file(GLOB kit_dlls RELATIVE ${qt_bin} ${qt_bin}/*.dll)
foreach(dll IN LISTS kit_dlls)
  string(TOLOWER ${dll} key)
  set(kit_${key} ${dll})
endforeach()

set(to_read ${programs} ${modules} ${plugins})
set(found)
while(to_read)
  list(POP_FRONT to_read file)
  execute_process(COMMAND ${objdump} -p ${file} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
  foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" name "${import}")
    string(TOLOWER "${name}" key)
    if(DEFINED kit_${key})
      list(FIND found ${kit_${key}} index)
    endif()
    if(DEFINED kit_${key} AND index EQUAL -1)
      list(APPEND found ${kit_${key}})
      list(APPEND to_read ${qt_bin}/${kit_${key}})
    endif()
  endforeach()
endwhile()

set(destination ${CMAKE_INSTALL_PREFIX}/${bin_dir})
foreach(dll IN LISTS found)
  file(INSTALL ${qt_bin}/${dll} DESTINATION ${destination})
  # The kit's DLLs keep their symbols; the program needs none of them.
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${strip} --strip-unneeded ${destination}/${dll} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
