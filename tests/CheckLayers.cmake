# cmake -DSOURCE_DIR=... -DLAYERS=res,calendar,... -P CheckLayers.cmake
# Fails when a folder includes a header of its own project that lives in a
# folder after it in LAYERS (lowest first), or in no folder of LAYERS: then
# every include runs one way, down, and no two folders can need each other.
string(REPLACE "," ";" layers "${LAYERS}")

# Which layer holds each of the project's headers, by bare name, as the
# targets' include directories find them; a header CMake makes from X.h.in
# belongs to the layer of its template.
set(index 0)
foreach(layer IN LISTS layers)
  file(GLOB headers RELATIVE ${SOURCE_DIR}/${layer} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.h.in)
  foreach(header IN LISTS headers)
    string(REGEX REPLACE "\\.in$" "" header "${header}")
    set(layer_of_${header} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

set(violations "")
set(index 0)
foreach(layer IN LISTS layers)
  file(GLOB sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
      if(NOT DEFINED layer_of_${header})
        string(APPEND violations "  ${shown} includes \"${header}\", which no layer holds\n")
      elseif(layer_of_${header} GREATER index)
        list(GET layers ${layer_of_${header}} above)
        string(APPEND violations "  ${shown} (${layer}/) includes ${header} from ${above}/, a higher layer\n")
      endif()
    endforeach()
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

if(violations)
  message(FATAL_ERROR "includes against the layers (${LAYERS}, lowest first):\n${violations}")
endif()
list(LENGTH layers count)
message(STATUS "${count} layers, every include runs down")
