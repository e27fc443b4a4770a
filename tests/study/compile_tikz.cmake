# Writes the TikZ pictures' document with DOCUMENT into OUT and compiles it
# with PDFLATEX: any LaTeX error fails, and so does a picture wider than the
# page's text, which LaTeX only reports as an overfull box.
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${DOCUMENT} OUTPUT_FILE ${OUT}/pictures.tex RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "the document was not written: ${written}")
endif()
execute_process(COMMAND ${PDFLATEX} -interaction=nonstopmode -halt-on-error pictures.tex
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE compiled OUTPUT_VARIABLE log)
if(NOT compiled EQUAL 0)
  string(REGEX MATCH "\n![^\n]*\n[^\n]*\n[^\n]*" error "${log}")
  message(FATAL_ERROR "pdflatex failed on ${OUT}/pictures.tex:${error}")
endif()
if(log MATCHES "Overfull \\\\hbox")
  message(FATAL_ERROR "a picture is wider than the text, in ${OUT}/pictures.log")
endif()
