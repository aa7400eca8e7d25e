# Fails unless LIBRARY defines exactly the symbols the phone needs:
#   cmake -DLIBRARY=libbrenvale.so -DNM=nm -P CheckExports.cmake
set(expected
  JNI_OnLoad
  Java_com_quorvik_Brenvale_Brenvale_ImportEnd
  Java_com_quorvik_Brenvale_Brenvale_ImportStagedFile
  Java_com_quorvik_Brenvale_Brenvale_SendImportFileList
  SDL_main)
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(found "")
foreach(line IN LISTS lines)
  # "<address> <type> <name>[@version]"
  if(line MATCHES "^[0-9a-fA-F]+ [A-Za-z] ([^ @]+)")
    list(APPEND found ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT found)
list(SORT expected)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " shown "${found}")
  string(REPLACE ";" "\n  " wanted "${expected}")
  message(FATAL_ERROR "${LIBRARY} exports\n  ${shown}\nbut should export exactly\n  ${wanted}")
endif()
message(STATUS "${LIBRARY}: exports ${found}")
