/*
 * Rethrows a captured error to sort it by type into a displayable description.
 */
#include "ui/error_description.h"

#include <new>

#include "solver/errors.h"

namespace solveur {

ErrorDescription DescribeError(std::exception_ptr error) {
  // Rethrowing a null pointer is undefined behaviour.
  if (!error) return {"Exception", "Erreur inconnue"};
  try {
    std::rethrow_exception(error);
  } catch (const EAbort& e) {
    return {e.KindName(), e.Message(), true};
  } catch (const Exception& e) {
    return {e.KindName(), e.Message()};
  } catch (const std::bad_alloc&) {
    // Must precede std::exception, its base, which would otherwise catch it.
    return {"EOutOfMemory", "Mémoire insuffisante"};
  } catch (const std::exception& e) {
    return {"Exception", std::string("Erreur interne : ") + e.what()};
  } catch (...) {
    return {"Exception", "Erreur inconnue"};
  }
}

}  // namespace solveur
