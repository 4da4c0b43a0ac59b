#ifndef ORDINARYUSER_H
#define ORDINARYUSER_H

// Root opens and replaces any file: while this lives, files are opened as an ordinary user
// (nobody) would. Outside root it changes nothing. The folders the test uses must let that
// user in.
class AsOrdinaryUser
{
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    bool m_Group = false;
    bool m_User = false;
};

#endif
