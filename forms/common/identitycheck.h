#pragma once

class TDM;
class TIdentity;
class TQueryCache;
class FormDef;

// The identity catalogue shared by the forms: appends to the error list the
// findings about the taxpayer's (and, when `spouse`, the spouse's) identity,
// at the positions the form's table gives the fields. A field the form does
// not have is not checked. The form's IdentityOptions say whether texts are
// trimmed, whether the spouse's birth date is questioned and which texts are
// used. The first names come from the dictionary of `names`.
// `spouseNip` checks the spouse's NIP group alone (a joint return whose
// spouse block is not checked); `spouse` implies it.
void CheckIdentity(TDM &dm, TQueryCache &names, const TIdentity &id, const FormDef &def,
                   bool spouse, bool spouseNip = false);
